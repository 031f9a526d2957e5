#pragma once
// The circuit as the report draws it: the circuit picture's SVG as vectors,
// the caption labels that lie on it, and the design's entry texts and
// result texts at the places of the main window's entry fields and result
// labels (ui/layout_table.h). Nothing of the window around the picture,
// and no live window needed: it draws on any thread.

#include <QPainter>
#include <QRectF>
#include <QSizeF>

#include "report/report.h"

// The drawing's size in the window's 96-dpi pixels.
QSizeF CircuitDrawingSize();

// Draws the circuit into target (scaled to fill it, keeping its shape).
void PaintCircuit(QPainter& painter, const QRectF& target, const TCircuitValues& values);

// What the drawing leaves out and assumes, in the window's own words.
QString CircuitNote();
