/*
 * Computes widths for a table's columns: each column's least width is its widest single word and
 * its whole width is its widest full text, both plus extra. If the whole widths fit they are
 * returned as they are; if even the least widths overflow they are scaled down together; otherwise
 * each column gets its least width plus one common share of its remaining need.
 */
#include "ui/table_widths.h"

#include <QStringList>
#include <algorithm>

std::vector<double> ColumnWidths(const std::vector<std::vector<QString>>& cells, const TTextWidth& width,
                                 double extra, double available) {
    // The first row sets the column count; cells beyond it in longer rows are ignored.
    const std::size_t columns = cells.empty() ? 0 : cells.front().size();
    std::vector<double> least(columns, extra), whole(columns, extra);
    for (std::size_t r = 0; r < cells.size(); ++r)
        for (std::size_t c = 0; c < columns && c < cells[r].size(); ++c) {
            whole[c] = std::max(whole[c], width(cells[r][c], r, c) + extra);
            // Breaks are taken at spaces only: a no-break space joins.
            for (const QString& word : cells[r][c].split(QLatin1Char(' '), Qt::SkipEmptyParts))
                least[c] = std::max(least[c], width(word, r, c) + extra);
        }
    double leastSum = 0, wholeSum = 0;
    for (std::size_t c = 0; c < columns; ++c) leastSum += least[c], wholeSum += whole[c];
    if (wholeSum <= available) return whole;
    std::vector<double> widths(columns);
    if (leastSum >= available) {
        for (std::size_t c = 0; c < columns; ++c) widths[c] = least[c] * available / leastSum;
        return widths;
    }
    // Never divides by zero: equal sums would already have returned above. Example: least 10 and
    // 20, whole 30 and 60, available 60 gives share (60-30)/(90-30)=0.5 and widths 20 and 40.
    const double share = (available - leastSum) / (wholeSum - leastSum);
    for (std::size_t c = 0; c < columns; ++c) widths[c] = least[c] + (whole[c] - least[c]) * share;
    return widths;
}
