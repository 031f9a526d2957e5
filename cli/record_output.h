#pragma once
// A design record written for machines: as CSV columns and as the JSON
// object that `quenlor-cli --json` prints for the same design. Numbers
// always with "." and no grouping; texts as the window shows them.

#include <string>
#include <string_view>

#include "design_record.h"

// One CSV field, quoted when it holds a comma, a quote or a line break.
void AppendCsvField(std::string& out, std::string_view text);
// The shortest text that reads back to the same double; inf, -inf, nan.
void AppendCsvNumber(std::string& out, double value);

// device, the 25 state quantities, the six entry texts and their colours,
// the ten result label texts and their colours, the message lines joined
// with " | "; comma-separated, no leading or trailing comma.
std::string DesignCsvHeader();
void AppendDesignCsv(std::string& out, const TDesignRecord& design);

// The object of `quenlor-cli --json` for this design.
void AppendDesignJson(std::string& out, const TDesignRecord& design);
