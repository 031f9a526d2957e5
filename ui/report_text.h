#pragma once
// Texts as the PDF report sets them: values that never part from their
// units, and the command line broken into lines a shell still reads as one
// command.

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

// Spaces that join a number to its unit made no-break spaces
// ("0.05576 W" never wraps between the two).
QString WithUnitsJoined(const QString& text);

// The command line broken at spaces outside quotes only, an option kept
// with its value, into lines no wider than width for metrics; each line
// but the last ends in " \" and the next is indented.
QStringList CommandLines(const QString& command, const QFontMetricsF& metrics, double width);
