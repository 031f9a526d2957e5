#pragma once
// The faces of the PDF report: a sans-serif face for the text, tables and
// plots, and a monospaced one for the command line. Sizes in points, so
// that they hold on any page whatever the writer's resolution.

#include <QFont>

QFont ReportFont(double points, bool bold = false);
QFont ReportMonospaceFont(double points);
