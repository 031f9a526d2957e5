#pragma once
// Column widths that fit a table of texts into a width: each column at
// least as wide as its longest word, so that a word (and a value joined to
// its unit) never breaks, and the rest of the width shared in proportion
// to what each column still needs for its longest text on one line.

#include <QString>
#include <functional>
#include <vector>

// The width of a text on one line in the cell at row and column (its face
// may differ), in the caller's units.
using TTextWidth = std::function<double(const QString& text, std::size_t row, std::size_t column)>;

// cells: by row, each as long as the row of widths to find; extra: what
// each column needs beside its text (padding, border). A column whose
// words do not fit at all is narrowed with the others in proportion.
std::vector<double> ColumnWidths(const std::vector<std::vector<QString>>& cells, const TTextWidth& width,
                                 double extra, double available);
