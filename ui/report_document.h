#pragma once
// The design report laid out as Qt's rich-text document on pages of a
// given size (ui/report_writer.h writes it). The document paginates
// itself; then, until nothing moves, a heading, a table's name, a plot or
// a paragraph that introduces what follows goes to the next page where its
// follower would start there (with the chain of such blocks before it),
// the command line where it would be split, and a table's row of values
// where it would be split (the table goes on there with its header).

#include <QPaintDevice>
#include <QSizeF>
#include <QTextDocument>
#include <memory>
#include <optional>

#include "design/number_text.h"
#include "report/report.h"
#include "ui/report_drawings.h"
#include "ui/report_writer.h"

class TReportDocument {
public:
    // Lays report out for device (its resolution sets the units) on pages
    // of pageSize in the device's units; the plots' tick labels in format.
    TReportDocument(const TReport& report, QPaintDevice& device, const QSizeF& pageSize, const TNumberFormat& format);

    // Page k spans k × page height to (k + 1) × page height.
    QTextDocument& Document() { return *document_; }
    int PageCount() const { return document_->pageCount(); }

private:
    void Write(const TReport& report, const TPageBreaks& breaks);
    // The first break the layout needs that breaks does not hold yet.
    bool AddNeededBreak(TPageBreaks& breaks) const;
    // The page of a block's first line, or of its last line's foot.
    int PageOf(int block, bool foot = false) const;

    QPaintDevice& device_;
    QSizeF page_;
    TReportDrawings drawings_;  // outlives the document that draws with it
    std::unique_ptr<QTextDocument> document_;
    TWriterUnits units_;
    TTogether together_;
};
