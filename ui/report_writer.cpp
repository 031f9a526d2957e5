/*
 * Builds the report's rich-text document through one cursor, numbering each block or table as an
 * element in writing order, so breaks given by element or table row land on the same numbers every
 * pass. Headings, paragraphs ending in a colon, table names and drawings are held pending and tied
 * to whatever element comes next; the command is tied to itself whole. Tables split into parts
 * where a row must start a page, each part with the header again. The result lists each element's
 * first block, these ties and each table row's block span.
 */
#include "ui/report_writer.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>
#include <algorithm>

#include "ui/circuit_drawing.h"
#include "ui/report_fonts.h"
#include "ui/report_text.h"
#include "ui/table_widths.h"

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Sizes in points.
constexpr double kBodyPoints = 10;
constexpr double kTitlePoints = 20;
constexpr double kHeadingPoints = 14;
constexpr double kTableNamePoints = 10.5;
constexpr double kTablePoints = 8.5;
// From eight shown columns on, the smaller size: seven columns get 8.5 points, eight get 8.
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

// FontPropertiesAll writes every property of font into the format, not only those set on it, so
// text never inherits another font's family or weight.
QTextCharFormat CharFormat(const QFont& font) {
    QTextCharFormat format;
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    return format;
}

bool IsFinding(const TReportTable& table, std::size_t row) {
    return row < table.highlighted.size() && table.highlighted[row];
}

// The columns with a text in some row: an empty one says nothing on paper.
std::vector<std::size_t> ShownColumns(const TReportTable& table) {
    std::vector<std::size_t> shown;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        // With no rows every column counts as filled, so the header alone still shows; otherwise
        // the header's text is ignored: columns {A,B,C} with rows {x,"",y} and {z,""} keep A and
        // C.
        bool filled = table.rows.empty();
        for (const auto& row : table.rows) filled = filled || (c < row.size() && !row[c].empty());
        if (filled) shown.push_back(c);
    }
    return shown;
}

// Builds the document element by element through one cursor.
class TWriter {
public:
    TWriter(QTextDocument& document, TReportDrawings& drawings, const TWriterUnits& units, const TPageBreaks& breaks)
        : drawings_(drawings), cursor_(&document), pt_(units.formatPoint), devicePt_(units.devicePoint),
          page_(units.page), device_(units.device), breaks_(breaks) {}

    // The title and each title line are elements of their own; only the last line gets the wider
    // margin and a full-width rule, so with no title lines there is no rule.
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
        Keep(Block(Text(heading), format, ReportFont(kHeadingPoints, true)));
    }

    void Paragraph(const std::string& text) {
        QTextBlockFormat format;
        format.setBottomMargin(pt_ * 6);
        const int element = Block(WithUnitsJoined(Text(text)), format, ReportFont(kBodyPoints));
        // A paragraph that introduces what follows stays with it.
        if (!text.empty() && text.back() == ':') Keep(element);
    }

    void Lines(const std::vector<std::string>& lines) {
        QTextList* list = nullptr;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            QTextBlockFormat format;
            // The gap after the list is 6 points, between items 2.
            format.setBottomMargin(pt_ * (k + 1 == lines.size() ? 6 : 2));
            Block(WithUnitsJoined(Text(lines[k])), format, ReportFont(kBodyPoints));
            // createList turns the block just written into the list's first item and each later
            // block joins that list, so every line is its own element with a bullet.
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
        const std::vector<std::size_t> shown = ShownColumns(table);
        if (shown.empty()) return;
        // A table named as its section is not named again.
        if (!table.name.empty() && table.name != heading) {
            QTextBlockFormat name;
            name.setTopMargin(pt_ * 4);
            name.setBottomMargin(pt_ * 3);
            Keep(Block(WithUnitsJoined(Text(table.name)), name, ReportFont(kTableNamePoints, true)));
        }
        const int columns = static_cast<int>(shown.size());
        const int values = static_cast<int>(table.rows.size());
        const double points = columns >= kWideTableColumns ? kWideTablePoints : kTablePoints;
        const QFont body = ReportFont(points), bold = ReportFont(points, true);

        std::vector<std::vector<QString>> cells;
        // Row -1 is the header, so cells[0] holds the column names and cells[k] row k-1 of values;
        // a row shorter than the columns gets empty texts.
        for (int r = -1; r < values; ++r) {
            const std::vector<std::string>& texts = r < 0 ? table.columns : table.rows[static_cast<std::size_t>(r)];
            cells.emplace_back();
            for (std::size_t c : shown) cells.back().push_back(WithUnitsJoined(Text(c < texts.size() ? texts[c] : "")));
        }
        const QFontMetricsF bodyMetrics(body, device_), boldMetrics(bold, device_);
        // The header and the first column may be bold (a finding's name).
        const auto width = [&](const QString& text, std::size_t row, std::size_t column) {
            return (row == 0 || column == 0 ? boldMetrics : bodyMetrics).horizontalAdvance(text);
        };
        const std::vector<double> widths =
            ColumnWidths(cells, width, (2 * kCellPadding + kBorder + 1) * devicePt_, page_.width());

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
        // ColumnWidths works in device units; pt_ / devicePt_ turns them into format lengths: with
        // devicePt_ 4 and pt_ 1, a width of 400 becomes 100.
        for (double w : widths) constraints << QTextLength(QTextLength::FixedLength, w * pt_ / devicePt_);
        format.setColumnWidthConstraints(constraints);

        // The table takes its element number before any of its blocks exist; its first block is
        // recorded once the first part is built.
        const int element = StartElement();
        // The rows of values in parts: a row told to start a page starts a
        // new table there, with the header again.
        int from = 0;
        do {
            // A part has at least one value row and grows until a row listed to start a page: with
            // 10 rows and breaks before rows 4 and 7, parts 0–3, 4–6, 7–9. A break before row 0
            // does nothing here; with no rows one header-only part is made.
            int to = std::min(from + 1, values);
            while (to < values && !breaks_.beforeRow.contains({element, to})) ++to;
            QTextTableFormat part = format;
            if (from > 0 || breaks_.beforeElement.contains(element))
                part.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            if (from > 0) {
                // The empty block between two parts takes no room.
                QTextBlockFormat gap;
                gap.setLineHeight(0, QTextBlockFormat::FixedHeight);
                cursor_.setBlockFormat(gap);
            }
            // One row for the header plus one per value row: part 4–6 gets 4 rows.
            QTextTable* made = cursor_.insertTable(to - from + 1, columns, part);
            for (int r = 0; r <= to - from; ++r) {
                const int source = r == 0 ? 0 : from + r;  // in cells: the header, then the values
                const bool header = r == 0;
                // source - 1 is the row's index among the values, as in highlighted.
                const bool finding = !header && IsFinding(table, static_cast<std::size_t>(source - 1));
                for (int c = 0; c < columns; ++c) {
                    QTextTableCell cell = made->cellAt(r, c);
                    if (header || finding) {
                        QTextTableCellFormat fill = cell.format().toTableCellFormat();
                        fill.setBackground(header ? kHeaderFill : kFindingFill);
                        cell.setFormat(fill);
                    }
                    // A finding: its row shaded, its name in bold.
                    const bool strong = header || (finding && c == 0);
                    cell.firstCursorPosition().insertText(
                        cells[static_cast<std::size_t>(source)][static_cast<std::size_t>(c)],
                        CharFormat(strong ? bold : body));
                }
                // Each value row's span runs from its first cell's first block to its last cell's
                // last block.
                if (!header)
                    together_.rows.push_back({element, source - 1, BlockOf(made->cellAt(r, 0).firstCursorPosition()),
                                              BlockOf(made->cellAt(r, columns - 1).lastCursorPosition())});
            }
            // Only the first part records the element's block and settles pending ties, to the
            // first value row, or to the header when there is none, so a heading never ties to a
            // header alone.
            if (from == 0) {
                together_.elementBlock.push_back(BlockOf(made->cellAt(0, 0).firstCursorPosition()));
                // What keeps with the table keeps with its first row of values.
                Resolve(element, BlockOf(made->cellAt(values > 0 ? 1 : 0, 0).firstCursorPosition()));
            }
            // The cursor moves into the empty block after the table, which fresh_ lets the next
            // Block or part reuse instead of leaving an empty paragraph.
            cursor_ = made->lastCursorPosition();
            cursor_.movePosition(QTextCursor::NextBlock);
            fresh_ = true;
            from = to;
        } while (from < values);
    }

    // Room for a plot, two to a page, with its words as caption.
    void Plot(const std::shared_ptr<const TPlot>& plot) {
        // The plot spans the page's width and 0.36 of its height: on a page 800 high, 288.
        Drawing(drawings_.AddPlot(plot, QSizeF(page_.width(), page_.height() * kPlotShare)));
        Caption(Text(plot->words));
    }

    void Circuit(const TCircuitValues& values) {
        // The window size is scaled by 72/96 and then devicePt_, reading each window unit as three
        // quarters of a point.
        const QSizeF natural = CircuitDrawingSize() * (devicePt_ * 72.0 / 96.0);
        // The tightest of three limits: 1.3 times, the page's width, 70% of its height; 500 by 300
        // on a 600 by 800 page gives min(1.3, 1.2, 1.87) = 1.2.
        const double scale =
            std::min({kCircuitScale, page_.width() / natural.width(), page_.height() * 0.7 / natural.height()});
        Drawing(drawings_.AddCircuit(values, natural * scale));
        Caption(CircuitNote());
    }

    void Command(const std::string& command) {
        const QFont font = ReportMonospaceFont(kCommandPoints);
        const double padding = 4;  // points
        const QStringList lines = CommandLines(
            Text(command), QFontMetricsF(font, device_),
            page_.width() - 2 * padding * devicePt_);
        QTextBlockFormat format;
        format.setBackground(kCommandFill);
        format.setLeftMargin(padding * pt_);
        format.setRightMargin(padding * pt_);
        format.setTopMargin(pt_ * 2);
        format.setBottomMargin(pt_ * 8);
        // The lines are broken at spaces already; no further break.
        format.setNonBreakableLines(true);
        // Joined by line separators, the lines stay in one block and so one element.
        const int element = Block(lines.join(QChar::LineSeparator), format, font);
        // On one page, so that it reads and copies as one.
        const int block = together_.elementBlock[static_cast<std::size_t>(element)];
        // A tie of the element with itself, marked whole and recorded at once rather than held
        // pending.
        together_.keeps.push_back({element, block, element, block, true});
    }

    // A tie still pending has no element after it and is dropped.
    TTogether Finish() {
        pending_.clear();
        return std::move(together_);
    }

private:
    static int BlockOf(const QTextCursor& cursor) { return cursor.block().blockNumber(); }

    int StartElement() { return element_++; }

    // Adds a block with its text as an element and returns the element.
    int Block(const QString& text, QTextBlockFormat format, const QFont& font, const QTextCharFormat& extra = {}) {
        const int element = StartElement();
        if (breaks_.beforeElement.contains(element)) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCharFormat chars = CharFormat(font);
        chars.merge(extra);
        // The first block after construction or after a table already exists and is empty, so it
        // takes the format instead of a new block being inserted.
        if (fresh_) {
            cursor_.setBlockFormat(format);
            cursor_.setBlockCharFormat(chars);
            fresh_ = false;
        } else {
            cursor_.insertBlock(format, chars);
        }
        cursor_.insertText(text, chars);
        const int block = BlockOf(cursor_);
        // Each element pushes exactly one entry, so elementBlock is indexed by element.
        together_.elementBlock.push_back(block);
        Resolve(element, block);
        return element;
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
        // The object replacement character carries the drawing's format, so the drawing sits in
        // its line as one character.
        Keep(Block(QString(QChar::ObjectReplacementCharacter), format, ReportFont(kBodyPoints), object));
    }

    // The element (one block) keeps with the next one.
    void Keep(int element) {
        const int block = together_.elementBlock[static_cast<std::size_t>(element)];
        // Its follower stays -1 until the next element's Resolve fills it in.
        pending_.push_back({element, block, -1, -1});
    }

    // What waits for its follower gets the element that comes now.
    void Resolve(int element, int block) {
        // Each pending tie of another element gets this one as follower and is recorded: after a
        // heading, a paragraph ending in a colon and a table, the heading ties to the paragraph
        // and the paragraph to the table's first row.
        for (TTogether::TKeep& keep : pending_) {
            if (keep.element == element) continue;
            keep.nextElement = element;
            keep.nextBlock = block;
            together_.keeps.push_back(keep);
        }
        // Only ties of this element itself stay pending.
        std::erase_if(pending_, [element](const TTogether::TKeep& keep) { return keep.element != element; });
    }

    TReportDrawings& drawings_;
    QTextCursor cursor_;
    double pt_, devicePt_;
    QSizeF page_;
    QPaintDevice* device_;
    const TPageBreaks& breaks_;
    int element_ = 0;
    bool fresh_ = true;  // the cursor's block is empty and unused
    std::vector<TTogether::TKeep> pending_;
    TTogether together_;
};

}  // namespace

// Title block first, then each section's heading and blocks in order. No element number depends on
// breaks, so a pass with breaks numbers elements as a pass without them did.
TTogether WriteReportDocument(QTextDocument& document, TReportDrawings& drawings, const TReport& report,
                              const TWriterUnits& units, const TPageBreaks& breaks) {
    TWriter writer(document, drawings, units, breaks);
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
    return writer.Finish();
}
