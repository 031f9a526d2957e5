#pragma once
// The report as plain text with aligned columns, for a terminal, a
// notebook or an e-mail; and its tables tab-separated, for a spreadsheet.

#include <string>

#include "report/report.h"

std::string PlainTextOf(const TReport& report);

// The same with every table as tab-separated columns (pasted into a
// spreadsheet, each cell lands in its own column).
std::string TabSeparatedTextOf(const TReport& report);
