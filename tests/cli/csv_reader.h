#pragma once
// Reads CSV as written by the subcommands: comma-separated fields, a field
// in double quotes may hold commas, doubled quotes and line breaks.

#include <string>
#include <vector>

using TCsvRow = std::vector<std::string>;
std::vector<TCsvRow> ReadCsv(const std::string& text);
