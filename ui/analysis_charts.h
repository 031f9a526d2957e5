#pragma once
// A plot description (report/plot.h) drawn as a Qt Charts chart: the same
// plot in the analysis window and in the PDF report. Every value comes
// from the description; this only draws it.

#include <QChart>

#include "report/plot.h"

// Colours that stay readable on the chart's background.
enum class TChartLook { Light, Dark };

// Whether the application's palette is a dark one.
TChartLook LookOfPalette();

// A new chart (to be owned by a chart view or a scene).
QChart* CreateChart(const TPlot& plot, TChartLook look);

// A chart with a title and nothing else, in the look's colours (not the
// toolkit's default white).
QChart* CreateEmptyChart(const QString& title, TChartLook look);
