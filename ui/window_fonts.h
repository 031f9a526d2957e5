#pragma once
// The layout's fonts on this machine: the named family where installed,
// otherwise a metric-compatible or close substitute.

#include <QFont>
#include <QStringList>

#include "ui/layout_table.h"

// The family that shows a layout face among the installed families, and
// whether it stands in for a face that draws bold at regular weight.
struct TFaceChoice {
    QString family;
    bool boldStandIn = false;
};
TFaceChoice ChooseFace(TFontFace face, const QStringList& installedFamilies);

QFont WindowFont(const TFontSpec& choice);
