#pragma once
// The design report laid out as Qt's rich-text document on pages of a
// given size: the title block, headings, paragraphs, tables whose header
// row repeats on every page they reach, the command line in a monospaced
// face, and room kept for each drawing (the circuit, the plots) that the
// page painter fills in. The document paginates itself; a heading, a
// table's name or a plot is then moved to the next page where what
// follows it would start there, and the command line where it would be
// split.

#include <QPaintDevice>
#include <QSizeF>
#include <QTextDocument>
#include <vector>

#include "design/number_text.h"
#include "report/report.h"
#include "ui/report_drawings.h"

class TReportDocument {
public:
    // Lays report out for device (its resolution sets the units) on pages
    // of pageSize in the device's units; the plots' tick labels in format.
    TReportDocument(const TReport& report, QPaintDevice& device, const QSizeF& pageSize, const TNumberFormat& format);

    // Page k spans k × page height to (k + 1) × page height.
    QTextDocument& Document() { return document_; }
    int PageCount() const;

private:
    // A block that must share its page with the start of the block after
    // it, or (whole) a block that must not be split over two pages.
    struct TKeep {
        int first;  // its first block: where a page break goes
        int last;   // its last block
        int next;   // the first block of what follows; whole: the block itself
        bool whole = false;
    };

    void Build(const TReport& report);
    void KeepTogether();
    bool Broken(const TKeep& keep) const;
    // The page of a block's top, or of its bottom.
    int PageOf(int blockNumber, bool bottom = false) const;

    TReportDrawings drawings_;  // outlives the document that draws with it
    QTextDocument document_;
    double devicePoint_;  // device units per point
    double formatPoint_;  // units of the formats' lengths per point
    std::vector<TKeep> keeps_;  // in the order of the document
    friend class TDocumentWriter;
};

// Spaces that join a number to its unit made no-break spaces
// ("0.05576 W" never wraps between the two).
QString WithUnitsJoined(const QString& text);

// The command line broken at spaces only (outside quotes) into lines no
// wider than width for metrics.
QStringList CommandLines(const QString& command, const class QFontMetricsF& metrics, double width);
