#pragma once
// The plots of the design analysis as Qt Charts: the design against its
// supply voltage and the tornado of the sensitivity. Every value comes from
// the analysis library; these functions only draw it.

#include <QChart>

#include "analysis/design_analysis.h"
#include "report/report.h"

// Colours that stay readable on the chart's background.
enum class TChartLook { Light, Dark };

// Whether the application's palette is a dark one.
TChartLook LookOfPalette();

// A new chart for plot (to be owned by a chart view or a scene).
QChart* CreateAnalysisChart(TPlotId plot, const TDesignAnalysis& run, TChartLook look);

// The chart's title, also the plot's accessible name.
QString PlotTitle(TPlotId plot);
