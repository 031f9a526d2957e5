/*
 * Renders rows as plain text columns, measuring widths in code points so that multibyte characters
 * such as µ take one column.
 */
#include "report/text_table.h"

#include <algorithm>

#include "design/utf8.h"

std::string AlignedTable(const std::vector<TTableRow>& rows, const std::string& indent) {
    std::vector<std::size_t> widths;
    for (const TTableRow& row : rows) {
        // Rows may differ in length: widths grows to the longest, and a short row simply ends
        // early.
        if (widths.size() < row.size()) widths.resize(row.size(), 0);
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], CodePointCount(row[c]));
    }
    std::string out;
    for (const TTableRow& row : rows) {
        std::string line = indent;
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            // The last cell gets no padding; others get their column's slack plus two, e.g. "ab"
            // in a width-5 column gets 5 spaces.
            if (c + 1 < row.size()) line.append(widths[c] - CodePointCount(row[c]) + 2, ' ');
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + "\n";
    }
    return out;
}

std::string JoinedText(const std::vector<std::string>& items, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += separator;
        out += items[i];
    }
    return out;
}
