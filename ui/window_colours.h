#pragma once
// The named colours of the design calculation as the window paints them.

#include <QColor>
#include <QPalette>
#include <optional>

#include "ui/layout_table.h"
#include "design/view.h"

QColor ToQColor(TColour colour);
QColor ToQColor(TTextColour colour);
// Paints the widget's background role (Base for fields, Window for labels) in a named colour.
void SetBackground(QWidget* widget, QPalette::ColorRole role, TColour colour);
// Which named colour a painted background is; nullopt for any other colour.
std::optional<TColour> NamedColourOf(const QColor& colour);
