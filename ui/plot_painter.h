#pragma once
// A plot description (report/plot.h) drawn as vectors with QPainter alone:
// the plots of the PDF report. The window draws the same descriptions with
// Qt Charts (ui/analysis_charts.h), but a QChart is a QGraphicsWidget and
// belongs to the user-interface thread, while the report is made on a
// worker thread so that saving never holds the window up. This painter
// needs nothing but a painter: the axes with the description's ticks and
// decimals, the series in their styles with a legend whose markers show
// each line, the shaded spans, the tornado's bars with their labels, and
// the design's marker. Every value comes from the description.

#include <QPainter>
#include <QRectF>

#include "design/number_text.h"
#include "report/plot.h"

// Draws plot into area of painter's device; tick labels with format's
// separators. Text is at least 8 pt.
void PaintPlot(QPainter& painter, const QRectF& area, const TPlot& plot, const TNumberFormat& format);

// A tick label: value with decimals, grouped thousands, a minus sign.
QString TickText(double value, int decimals, const TNumberFormat& format);
