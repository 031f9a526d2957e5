#include "ui/report_document.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <cmath>

#include "ui/report_fonts.h"

namespace {

// A document that needs more breaks than this is left as it stands.
constexpr int kMostBreaks = 500;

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

}  // namespace

TReportDocument::TReportDocument(const TReport& report, QPaintDevice& device, const QSizeF& pageSize,
                                 const TNumberFormat& format)
    : device_(device), page_(pageSize), drawings_(format) {
    const double devicePoint = device.logicalDpiY() / 72.0;
    units_ = {devicePoint / FormatLengthScale(device), devicePoint, pageSize, &device};
    // Each break moves what comes after it, so the pages are looked at
    // again after each one. A break already made that did not help (what
    // it keeps together does not fit one page) is not made again.
    TPageBreaks breaks;
    Write(report, breaks);
    for (int made = 0; made < kMostBreaks && AddNeededBreak(breaks); ++made) Write(report, breaks);
}

void TReportDocument::Write(const TReport& report, const TPageBreaks& breaks) {
    drawings_.Clear();
    document_ = std::make_unique<QTextDocument>();
    document_->setUndoRedoEnabled(false);
    document_->setDocumentMargin(0);
    document_->setDefaultFont(ReportFont(10));
    // Written before the document has a layout, which would otherwise lay
    // it out again after every cell; then laid out once.
    together_ = WriteReportDocument(*document_, drawings_, report, units_, breaks);
    document_->documentLayout()->setPaintDevice(&device_);
    document_->documentLayout()->registerHandler(TReportDrawings::kObjectType, &drawings_);
    document_->setPageSize(page_);
}

int TReportDocument::PageOf(int blockNumber, bool foot) const {
    // A block's rectangle starts where its layout does; a line the
    // document moved to the next page lies below that by its own offset.
    const QTextBlock block = document_->findBlockByNumber(blockNumber);
    const double origin = document_->documentLayout()->blockBoundingRect(block).top();
    const QTextLayout* layout = block.layout();
    double at = origin + 1;
    if (layout->lineCount() > 0) {
        const QTextLine line = layout->lineAt(foot ? layout->lineCount() - 1 : 0);
        at = foot ? origin + line.y() + line.height() - 1 : origin + line.y() + 1;
    }
    return static_cast<int>(std::floor(at / page_.height()));
}

bool TReportDocument::AddNeededBreak(TPageBreaks& breaks) const {
    const auto& keeps = together_.keeps;
    const auto first = [this](int element) { return together_.elementBlock[static_cast<std::size_t>(element)]; };
    // The chain of elements kept with each other that ends with element,
    // as far back as it is on one page with it: its first element.
    const auto chainStart = [&](int element) {
        for (std::size_t k = keeps.size(); k-- > 0;)
            if (!keeps[k].whole && keeps[k].nextElement == element && PageOf(keeps[k].lastBlock) == PageOf(first(element)))
                element = keeps[k].element;
        return element;
    };
    const auto breakBefore = [&](int element) { return breaks.beforeElement.insert(chainStart(element)).second; };

    // In the order of the document: the keeps, then within tables the rows.
    std::size_t r = 0;
    const auto& rows = together_.rows;
    for (std::size_t k = 0; k <= keeps.size(); ++k) {
        const int before = k < keeps.size() ? first(keeps[k].element) : document_->blockCount();
        for (; r < rows.size() && rows[r].firstBlock < before; ++r) {
            const TTogether::TRow& row = rows[r];
            // The row's cells are its blocks in order; the tallest decides.
            const int top = PageOf(row.firstBlock);
            bool split = false;
            for (int block = row.firstBlock; block <= row.lastBlock && !split; ++block) split = PageOf(block, true) != top;
            if (!split) continue;
            // The first row goes with the table (and what keeps with it); a later one starts a part.
            if (row.row == 0 ? breakBefore(row.table) : breaks.beforeRow.insert({row.table, row.row}).second)
                return true;
        }
        if (k == keeps.size()) break;
        const TTogether::TKeep& keep = keeps[k];
        const bool apart = keep.whole ? PageOf(first(keep.element)) != PageOf(keep.lastBlock, true)
                                      : PageOf(keep.lastBlock) != PageOf(keep.nextBlock);
        if (apart && breakBefore(keep.element)) return true;
    }
    return false;
}
