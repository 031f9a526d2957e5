#pragma once
// The design report as a PDF: the report laid out as Qt's rich-text
// document (ui/report_document.h), printed page by page through Qt's PDF
// writer with the drawings filled in and "page k of n" at each page's
// foot. Text stays text and the fonts are embedded. Needs no window and
// runs on any thread; the file is written through files/replace_file.h,
// a regular file whole or not at all.

#include <QByteArray>
#include <QLocale>
#include <QPageSize>
#include <QString>
#include <atomic>
#include <optional>

#include "design/number_text.h"
#include "report/report.h"

// A4, or Letter where the locale measures in US units.
QPageSize::PageSizeId ReportPageSize(const QLocale& locale = QLocale());

struct TPdfSettings {
    TNumberFormat format;  // of the plots' tick labels, as the report's numbers
    QPageSize::PageSizeId page = ReportPageSize();
};

// The PDF's bytes; nullopt when cancel (may be null) was set while it was
// being made.
std::optional<QByteArray> ReportPdf(const TReport& report, const TPdfSettings& settings,
                                    const std::atomic<bool>* cancel = nullptr);

// Writes the PDF to path. Returns false with the writer's line for a
// person; a regular file is then untouched.
bool WritePdfReport(const QString& path, const TReport& report, const TPdfSettings& settings, QString& error);

// Writes bytes to path as above.
bool WriteReportFile(const QString& path, const QByteArray& bytes, QString& error);
