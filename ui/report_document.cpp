#include "ui/report_document.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <set>

#include "ui/circuit_drawing.h"
#include "ui/report_fonts.h"
#include "ui/table_widths.h"

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Sizes in points.
constexpr double kBodyPoints = 10;
constexpr double kTitlePoints = 20;
constexpr double kHeadingPoints = 14;
constexpr double kTableNamePoints = 10.5;
constexpr double kTablePoints = 8.5;
constexpr double kWideTablePoints = 8;  // a table of many columns
constexpr int kWideTableColumns = 8;
constexpr double kCellPadding = 2.5;
constexpr double kBorder = 0.5;
constexpr double kCaptionPoints = 8.5;
constexpr double kCommandPoints = 8.5;
// A plot's height as a share of the page: two plots with their captions fit one page.
constexpr double kPlotShare = 0.36;
// The circuit at most this many times its size in the window.
constexpr double kCircuitScale = 1.3;

const QColor kHeaderFill(0xe8, 0xe8, 0xe8);
const QColor kFindingFill(0xff, 0xd6, 0xd6);
const QColor kRuleColour(0xa0, 0xa0, 0xa0);
const QColor kCommandFill(0xf2, 0xf2, 0xf2);

QTextCharFormat CharFormat(const QFont& font) {
    QTextCharFormat format;
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    return format;
}

// The document scales the lengths of its formats (margins, padding,
// borders) from the screen's resolution to the device's, while the page
// size and the drawings are in the device's units: the factor, measured
// on a margin of known length.
double FormatLengthScale(QPaintDevice& device) {
    constexpr double kProbe = 1000;
    QTextDocument probe;
    probe.documentLayout()->setPaintDevice(&device);
    QTextCursor cursor(&probe);
    cursor.insertText(QStringLiteral("x"));
    QTextBlockFormat format;
    format.setTopMargin(kProbe);
    cursor.insertBlock(format);
    cursor.insertText(QStringLiteral("x"));
    const QAbstractTextDocumentLayout* layout = probe.documentLayout();
    const double gap =
        layout->blockBoundingRect(probe.lastBlock()).top() - layout->blockBoundingRect(probe.firstBlock()).bottom();
    return gap > 0 ? gap / kProbe : 1;
}

bool IsFinding(const TReportTable& table, std::size_t row) {
    return row < table.highlighted.size() && table.highlighted[row];
}

}  // namespace

QString WithUnitsJoined(const QString& text) {
    static const QRegularExpression numberThenUnit(
        QStringLiteral("(?<=[0-9]) (?=(?:V|mV|A|mA|W|mW|\u03a9|k\u03a9|m\u03a9|\u00b5H|mH|Hz|kHz|MHz|\u00b5s|ms|ns|%)"
                       "(?![\\w\u00b5]))"),
        QRegularExpression::UseUnicodePropertiesOption);
    QString joined = text;
    joined.replace(numberThenUnit, QString(QChar::Nbsp));
    return joined;
}

QStringList CommandLines(const QString& command, const QFontMetricsF& metrics, double width) {
    // The words as a POSIX shell splits them: at spaces outside quotes.
    QStringList words;
    QString word;
    bool quoted = false;
    for (qsizetype k = 0; k < command.size(); ++k) {
        const QChar c = command[k];
        if (c == QLatin1Char('\\') && !quoted && k + 1 < command.size()) {
            word += c;
            word += command[++k];
            continue;
        }
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (c == QLatin1Char(' ') && !quoted) {
            if (!word.isEmpty()) words << word;
            word.clear();
            continue;
        }
        word += c;
    }
    if (!word.isEmpty()) words << word;

    // An option stays on the line of its value.
    QStringList units;
    for (const QString& w : words) {
        const bool value = !w.startsWith(QLatin1String("--")) && !units.isEmpty() &&
                           units.back().startsWith(QLatin1String("--")) && !units.back().contains(QLatin1Char('=')) &&
                           !units.back().contains(QLatin1Char(' '));
        if (value) units.back() += QLatin1Char(' ') + w;
        else units << w;
    }

    // Each line but the last ends in " \" and the next is indented, so that
    // the lines pasted into a shell are still the one command.
    const QString indent = QStringLiteral("  "), continued = QStringLiteral(" \\");
    QStringList lines;
    QString line;
    for (const QString& w : units) {
        const QString longer = line.isEmpty() ? (lines.isEmpty() ? w : indent + w) : line + QLatin1Char(' ') + w;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer + continued) > width) {
            lines << line + continued;
            line = indent + w;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

// Builds the document block by block through one cursor.
class TDocumentWriter {
public:
    TDocumentWriter(TReportDocument& target, double pageWidth, double pageHeight)
        : target_(target), document_(target.document_), cursor_(&document_), pt_(target.formatPoint_),
          devicePt_(target.devicePoint_),
          pageWidth_(pageWidth), pageHeight_(pageHeight) {}

    void TitleBlock(const TReport& report) {
        QTextBlockFormat title;
        title.setBottomMargin(pt_ * 6);
        Block(Text(report.title), title, ReportFont(kTitlePoints, true));
        for (std::size_t k = 0; k < report.titleLines.size(); ++k) {
            QTextBlockFormat line;
            line.setBottomMargin(pt_ * 1.5);
            if (k + 1 == report.titleLines.size()) {
                line.setBottomMargin(pt_ * 8);
                line.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                                 QTextLength(QTextLength::PercentageLength, 100));
            }
            Block(Text(report.titleLines[k]), line, ReportFont(kBodyPoints + 0.5));
        }
    }

    void Heading(const std::string& heading) {
        QTextBlockFormat format;
        format.setTopMargin(pt_ * 12);
        format.setBottomMargin(pt_ * 5);
        format.setHeadingLevel(1);
        const int block = Block(Text(heading), format, ReportFont(kHeadingPoints, true));
        Keep(block, block);
    }

    void Paragraph(const std::string& text) {
        QTextBlockFormat format;
        format.setBottomMargin(pt_ * 6);
        const int block = Block(WithUnitsJoined(Text(text)), format, ReportFont(kBodyPoints));
        // A paragraph that introduces what follows stays with it.
        if (!text.empty() && text.back() == ':') Keep(block, block);
    }

    void Lines(const std::vector<std::string>& lines) {
        QTextList* list = nullptr;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            QTextBlockFormat format;
            format.setBottomMargin(pt_ * (k + 1 == lines.size() ? 6 : 2));
            Block(WithUnitsJoined(Text(lines[k])), format, ReportFont(kBodyPoints));
            if (!list) {
                QTextListFormat bullets;
                bullets.setStyle(QTextListFormat::ListDisc);
                bullets.setIndent(1);
                list = cursor_.createList(bullets);
            } else {
                list->add(cursor_.block());
            }
        }
    }

    void Table(const TReportTable& table, const std::string& heading) {
        // A column with no text in any row says nothing on paper.
        std::vector<std::size_t> shown;
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            bool filled = false;
            for (const auto& row : table.rows) filled = filled || (c < row.size() && !row[c].empty());
            if (filled || table.rows.empty()) shown.push_back(c);
        }
        if (shown.empty()) return;
        // A table named as its section is not named again.
        if (!table.name.empty() && table.name != heading) {
            QTextBlockFormat name;
            name.setTopMargin(pt_ * 4);
            name.setBottomMargin(pt_ * 3);
            const int block = Block(WithUnitsJoined(Text(table.name)), name, ReportFont(kTableNamePoints, true));
            Keep(block, block);
        }
        const int columns = static_cast<int>(shown.size());
        const int rows = static_cast<int>(table.rows.size()) + 1;
        const double points = columns >= kWideTableColumns ? kWideTablePoints : kTablePoints;
        const QFont body = ReportFont(points), bold = ReportFont(points, true);

        std::vector<std::vector<QString>> cells(static_cast<std::size_t>(rows));
        for (int r = 0; r < rows; ++r) {
            const std::vector<std::string>& texts = r == 0 ? table.columns : table.rows[static_cast<std::size_t>(r - 1)];
            for (std::size_t c : shown) cells[static_cast<std::size_t>(r)].push_back(WithUnitsJoined(Text(c < texts.size() ? texts[c] : "")));
        }
        QPaintDevice* device = document_.documentLayout()->paintDevice();
        const QFontMetricsF boldMetrics(bold, device);
        // The widest face decides, so that a bold finding fits as well.
        const std::vector<double> widths =
            ColumnWidths(cells, [&boldMetrics](const QString& text) { return boldMetrics.horizontalAdvance(text); },
                         (2 * kCellPadding + kBorder + 1) * devicePt_, pageWidth_);

        QTextTableFormat format;
        // On every page the table reaches, its header row first.
        format.setHeaderRowCount(1);
        format.setBorder(kBorder * pt_);
        format.setBorderBrush(kRuleColour);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellSpacing(0);
        format.setCellPadding(kCellPadding * pt_);
        format.setTopMargin(pt_ * 2);
        format.setBottomMargin(pt_ * 8);
        QList<QTextLength> constraints;
        for (double width : widths) constraints << QTextLength(QTextLength::FixedLength, width * pt_ / devicePt_);
        format.setColumnWidthConstraints(constraints);
        QTextTable* made = cursor_.insertTable(rows, columns, format);
        for (int r = 0; r < rows; ++r) {
            const bool header = r == 0;
            const bool finding = !header && IsFinding(table, static_cast<std::size_t>(r - 1));
            for (int c = 0; c < columns; ++c) {
                QTextTableCell cell = made->cellAt(r, c);
                if (header || finding) {
                    QTextTableCellFormat fill = cell.format().toTableCellFormat();
                    fill.setBackground(header ? kHeaderFill : kFindingFill);
                    cell.setFormat(fill);
                }
                // A finding: its row shaded, its name in bold.
                const bool strong = header || (finding && c == 0);
                cell.firstCursorPosition().insertText(cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)],
                                                      CharFormat(strong ? bold : body));
            }
        }
        // What keeps with the table keeps with its first row of values.
        const int firstRow = rows > 1 ? 1 : 0;
        Resolve(made->cellAt(firstRow, 0).firstCursorPosition().block().blockNumber());
        cursor_ = made->lastCursorPosition();
        cursor_.movePosition(QTextCursor::NextBlock);
        fresh_ = true;
    }

    // Room for a plot, two to a page, with its words as caption.
    void Plot(const std::shared_ptr<const TPlot>& plot) {
        Drawing(target_.drawings_.AddPlot(plot, QSizeF(pageWidth_, pageHeight_ * kPlotShare)));
        Caption(Text(plot->words));
    }

    void Circuit(const TCircuitValues& values) {
        const QSizeF natural = CircuitDrawingSize() * (devicePt_ * 72.0 / 96.0);
        const double scale = std::min({kCircuitScale, pageWidth_ / natural.width(), pageHeight_ * 0.7 / natural.height()});
        Drawing(target_.drawings_.AddCircuit(values, natural * scale));
        Caption(CircuitNote());
    }

    void Command(const std::string& command) {
        const QFont font = ReportMonospaceFont(kCommandPoints);
        const double padding = 4;  // points
        const QStringList lines = CommandLines(Text(command), QFontMetricsF(font, document_.documentLayout()->paintDevice()),
                                               pageWidth_ - 2 * padding * devicePt_);
        QTextBlockFormat format;
        format.setBackground(kCommandFill);
        format.setLeftMargin(padding * pt_);
        format.setRightMargin(padding * pt_);
        format.setTopMargin(pt_ * 2);
        format.setBottomMargin(pt_ * 8);
        // The lines are broken at spaces already; no further break.
        format.setNonBreakableLines(true);
        const int block = Block(lines.join(QChar::LineSeparator), format, font);
        // On one page, so that it reads and copies as one.
        target_.keeps_.push_back({block, block, block, true});
    }

    void Finish() { Resolve(-1); }

private:
    // Adds a block with its text and returns its number.
    int Block(const QString& text, const QTextBlockFormat& format, const QFont& font,
              const QTextCharFormat& extra = {}) {
        QTextCharFormat chars = CharFormat(font);
        chars.merge(extra);
        if (fresh_) {
            cursor_.setBlockFormat(format);
            cursor_.setBlockCharFormat(chars);
            fresh_ = false;
        } else {
            cursor_.insertBlock(format, chars);
        }
        cursor_.insertText(text, chars);
        const int number = cursor_.block().blockNumber();
        Resolve(number);
        return number;
    }

    void Caption(const QString& text) {
        QTextBlockFormat format;
        format.setBottomMargin(pt_ * 10);
        Block(WithUnitsJoined(text), format, ReportFont(kCaptionPoints));
    }

    // A block that holds the drawing alone, kept with its caption.
    void Drawing(const QTextCharFormat& object) {
        QTextBlockFormat format;
        format.setAlignment(Qt::AlignHCenter);
        format.setTopMargin(pt_ * 4);
        format.setBottomMargin(pt_ * 4);
        const int block = Block(QString(QChar::ObjectReplacementCharacter), format, ReportFont(kBodyPoints), object);
        Keep(block, block);
    }

    void Keep(int first, int last) { pending_.push_back({first, last, -1}); }

    // What waits for its follower gets the block that starts the next element.
    void Resolve(int next) {
        for (auto& keep : pending_) {
            keep.next = next;
            if (next >= 0) target_.keeps_.push_back(keep);
        }
        pending_.clear();
    }

    TReportDocument& target_;
    QTextDocument& document_;
    QTextCursor cursor_;
    double pt_;        // a point in the units of the formats' lengths
    double devicePt_;  // a point in the device's units (the page, the drawings)
    double pageWidth_, pageHeight_;
    bool fresh_ = true;  // the cursor's block is empty and unused
    std::vector<TReportDocument::TKeep> pending_;
};

TReportDocument::TReportDocument(const TReport& report, QPaintDevice& device, const QSizeF& pageSize,
                                 const TNumberFormat& format)
    : drawings_(format), devicePoint_(device.logicalDpiY() / 72.0),
      formatPoint_(devicePoint_ / FormatLengthScale(device)) {
    document_.documentLayout()->setPaintDevice(&device);
    document_.documentLayout()->registerHandler(TReportDrawings::kObjectType, &drawings_);
    document_.setDocumentMargin(0);
    document_.setDefaultFont(ReportFont(kBodyPoints));
    document_.setPageSize(pageSize);
    document_.setUndoRedoEnabled(false);
    Build(report);
    KeepTogether();
}

void TReportDocument::Build(const TReport& report) {
    TDocumentWriter writer(*this, document_.pageSize().width(), document_.pageSize().height());
    writer.TitleBlock(report);
    for (const TReportSection& section : report.sections) {
        writer.Heading(section.heading);
        for (const TReportBlock& block : section.blocks) {
            switch (block.kind) {
                case TReportBlock::TKind::Paragraph: writer.Paragraph(block.text); break;
                case TReportBlock::TKind::Lines: writer.Lines(block.lines); break;
                case TReportBlock::TKind::Table: writer.Table(block.table, section.heading); break;
                case TReportBlock::TKind::Plot: writer.Plot(block.plot); break;
                case TReportBlock::TKind::Circuit: writer.Circuit(block.circuit); break;
                case TReportBlock::TKind::Command: writer.Command(block.text); break;
            }
        }
    }
    writer.Finish();
}

int TReportDocument::PageOf(int blockNumber, bool bottom) const {
    // The block's rectangle starts where its layout does; a line the
    // document moved to the next page lies below that by its own offset.
    const QTextBlock block = document_.findBlockByNumber(blockNumber);
    const double origin = document_.documentLayout()->blockBoundingRect(block).top();
    const QTextLayout* layout = block.layout();
    double at = origin + 1;
    if (layout->lineCount() > 0) {
        const QTextLine line = layout->lineAt(bottom ? layout->lineCount() - 1 : 0);
        at = bottom ? origin + line.y() + line.height() - 1 : origin + line.y() + 1;
    }
    return static_cast<int>(std::floor(at / document_.pageSize().height()));
}

bool TReportDocument::Broken(const TKeep& keep) const {
    return keep.whole ? PageOf(keep.first) != PageOf(keep.last, true) : PageOf(keep.last) != PageOf(keep.next);
}

void TReportDocument::KeepTogether() {
    // Each page break moves what comes after it, so the pages are looked at
    // again after each one, until none is needed; a block that already
    // starts a page is left where it is (it and its follower do not fit
    // one page).
    std::set<int> broken;
    for (bool moved = true; moved;) {
        moved = false;
        for (std::size_t k = 0; k < keeps_.size() && !moved; ++k) {
            if (!Broken(keeps_[k])) continue;
            // The chain of blocks kept with each other that ends here moves as one.
            std::size_t start = k;
            while (start > 0 && !keeps_[start - 1].whole && keeps_[start - 1].next == keeps_[start].first &&
                   PageOf(keeps_[start - 1].last) == PageOf(keeps_[k].first))
                --start;
            const int first = keeps_[start].first;
            if (broken.contains(first)) continue;
            broken.insert(first);
            QTextCursor cursor(document_.findBlockByNumber(first));
            QTextBlockFormat format = cursor.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.setBlockFormat(format);
            moved = true;
        }
    }
}

int TReportDocument::PageCount() const { return document_.pageCount(); }
