#pragma once
// Columns aligned for a person: each cell padded to its column's width in
// characters (so µ counts once).

#include <string>
#include <string_view>
#include <vector>

using TTableRow = std::vector<std::string>;

// Two spaces between columns, no trailing blanks; every row ends with a newline.
std::string AlignedTable(const std::vector<TTableRow>& rows, const std::string& indent);

// The items with separator between each two.
std::string JoinedText(const std::vector<std::string>& items, std::string_view separator);
