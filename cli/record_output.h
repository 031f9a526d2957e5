#pragma once
// A design record written for machines: as CSV columns and as the JSON
// object that `quenlor-cli --json` prints for the same design. Numbers
// always with "." and no grouping; texts as the window shows them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "session.h"
#include "state_fields.h"

// One CSV field, quoted when it holds a comma, a quote or a line break.
void AppendCsvField(std::string& out, std::string_view text);
// The shortest text that reads back to the same double; inf, -inf, nan.
void AppendCsvNumber(std::string& out, double value);
// A JSON number: as CSV for finite values; "inf", "-inf", "nan" as strings.
void AppendJsonNumber(std::string& out, double value);
// A JSON string, escaped as `quenlor-cli --json` escapes it.
void AppendJsonString(std::string& out, std::string_view text);

// device, the 25 state quantities, the six entry texts and their colours,
// the ten result label texts and their colours, the message lines joined
// with " | "; comma-separated, no leading or trailing comma.
std::string DesignCsvHeader();

// Writes designs one after another. Most quantities stay the same from one
// design of a sweep to the next, so the text of each is kept and reused
// while its value does not change.
class TDesignWriter {
public:
    void AppendCsv(std::string& out, const TDesignSession& design);
    // The object of `quenlor-cli --json` for this design.
    void AppendJson(std::string& out, const TDesignSession& design);

private:
    struct TNumberText {
        std::uint64_t bits = 0;
        std::uint8_t size = 0;  // 0: nothing kept yet
        char text[32];
    };
    std::string_view NumberText(std::size_t column, double value, bool json);
    std::array<TNumberText, kStateFields.size()> csv_{}, json_{};
};
