#pragma once
// The layout's fonts on this machine: the named family where installed,
// otherwise a metric-compatible or close substitute.

#include <QFont>

#include "layout_table.h"

QFont WindowFont(const TFontSpec& choice);
