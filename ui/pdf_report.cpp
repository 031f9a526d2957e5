/*
 * Turns a TReport into PDF bytes in memory, then into a file. ReportPdf lays the report out as a
 * TReportDocument whose page is the writer's page less a footer band, then paints it one
 * page-height slice at a time through a QPainter, with a footer under each slice; writer and
 * painter live in an inner scope that closes before the buffer is read. WritePdfReport chains this
 * with WriteReportFile, which hands the bytes to ReplaceFile.
 */
#include "ui/pdf_report.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "files/replace_file.h"
#include "ui/report_document.h"
#include "ui/report_fonts.h"
#include "version/version.h"

namespace {

constexpr double kMarginMillimetres = 18;
constexpr double kFooterPoints = 8;

// A null flag means the work is never cancelled.
bool Cancelled(const std::atomic<bool>* cancel) { return cancel && cancel->load(); }

// The foot of a page: a rule, the report's title and "page k of n".
void PaintFooter(QPainter& painter, const QRectF& area, const QString& title, int page, int pages) {
    const QFont font = ReportFont(kFooterPoints);
    // Device units per point, e.g. about 16.7 on a 1200 dpi writer, since a point is 1/72 inch.
    const double perPoint = painter.device()->logicalDpiY() / 72.0;
    painter.save();
    painter.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 0.5 * perPoint));
    painter.drawLine(area.topLeft(), area.topRight());
    painter.setFont(font);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    const QRectF text = area.adjusted(0, 3 * perPoint, 0, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, title);
    painter.drawText(text, Qt::AlignRight | Qt::AlignTop, QStringLiteral("page %1 of %2").arg(page).arg(pages));
    painter.restore();
}

}  // namespace

QPageSize::PageSizeId ReportPageSize(const QLocale& locale) {
    // Only the US measurement system picks Letter; every other locale, the UK's included, gets A4.
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

std::optional<QByteArray> ReportPdf(const TReport& report, const TPdfSettings& settings,
                                    const std::atomic<bool>* cancel) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageLayout(QPageLayout(QPageSize(settings.page), QPageLayout::Portrait,
                                         QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                                                   kMarginMillimetres),
                                         QPageLayout::Millimeter));
        writer.setTitle(QString::fromStdString(report.title));
        writer.setCreator(QStringLiteral("RIV320o Quenlor ") + QLatin1String(kQuenlorVersion));

        // The page's printable area: the document above, the footer below.
        const double perPoint = writer.logicalDpiY() / 72.0;
        // The band under each page's text: one footer line plus 10 points. The document is laid
        // out to the remaining height, so its pages and the PDF's pages match one to one.
        const double footer = QFontMetricsF(ReportFont(kFooterPoints), &writer).height() + 10 * perPoint;
        const QSizeF page(writer.width(), writer.height() - footer);
        TReportDocument document(report, writer, page, settings.format);
        // Layout happens before the painter begins, so a cancel seen here leaves no page started.
        if (Cancelled(cancel)) return std::nullopt;

        QPainter painter;
        // The one failure besides a cancel.
        if (!painter.begin(&writer)) return std::nullopt;
        painter.setRenderHint(QPainter::Antialiasing);
        QAbstractTextDocumentLayout* layout = document.Document().documentLayout();
        const int pages = document.PageCount();
        for (int k = 0; k < pages; ++k) {
            if (Cancelled(cancel)) {
                painter.end();
                return std::nullopt;
            }
            if (k > 0) writer.newPage();
            // Page k shows the document's band starting at k page heights: with a page 10000 units
            // high, k = 2 shows 20000 to 30000, moved up by 20000 to sit at the page's top.
            const QRectF onPage(QPointF(0, k * page.height()), page);
            painter.save();
            painter.translate(0, -onPage.top());
            painter.setClipRect(onPage);
            QAbstractTextDocumentLayout::PaintContext context;
            // A hair inside the page: a line that ends or starts on its edge
            // belongs to the page beside it, and its text must not be there
            // too (clipped out of sight, but still in the page's text).
            context.clip = onPage.adjusted(0, perPoint, 0, -perPoint);
            // Text not otherwise coloured prints black, whatever the application palette.
            context.palette.setColor(QPalette::Text, Qt::black);
            layout->draw(&painter, context);
            painter.restore();
            // The footer starts 6 points into its band; the restore above has already lifted the
            // slice's translation and clip.
            PaintFooter(painter, QRectF(0, writer.height() - footer + 6 * perPoint, writer.width(), footer),
                        QString::fromStdString(report.title), k + 1, pages);
        }
        painter.end();
    }
    return pdf.data();
}

bool WriteReportFile(const QString& path, const QByteArray& bytes, QString& error) {
    std::string reason;
    if (!ReplaceFile(QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), bytes.size()), reason)) {
        error = QString::fromLocal8Bit(reason);
        return false;
    }
    return true;
}

bool WritePdfReport(const QString& path, const TReport& report, const TPdfSettings& settings, QString& error) {
    // No cancel flag is passed, so a nullopt here can only mean the painter could not begin.
    const std::optional<QByteArray> pdf = ReportPdf(report, settings);
    if (!pdf) {
        error = QStringLiteral("the PDF writer could not start");
        return false;
    }
    return WriteReportFile(path, *pdf, error);
}
