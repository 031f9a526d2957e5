#pragma once
// A design written for machines: as CSV columns and as the JSON object
// that `quenlor-cli --json` prints. Numbers always with "." and no
// grouping; texts as the window shows them.

#include <array>
#include <cstdint>
#include <string_view>

#include "cli/csv_writer.h"
#include "cli/json_writer.h"
#include "design/session.h"
#include "design/state_fields.h"

// device, the 25 state quantities, the six entry texts and their colours,
// the ten result label texts and their colours, the message lines joined
// with " | ".
void AppendDesignCsvHeader(TCsvRow& row);
// Leaves as many empty fields as a design has.
void AppendEmptyDesignCsv(TCsvRow& row);

// Writes designs one after another. Writing a number's text costs a third
// of a sweep's time, and most quantities stay the same from one design of
// a sweep to the next, so the text of each is kept and reused while its
// value does not change (bench/cli_tools/sweep_timing.sh: 0.88 s of
// processor time for 100,000 rows without, 0.5 s with).
class TDesignRecorder {
public:
    void Csv(TCsvRow& row, const TDesignSession& design);
    // The object of `quenlor-cli --json` for this design.
    void Json(TJsonWriter& json, const TDesignSession& design);

private:
    struct TNumberText {
        std::uint64_t bits = 0;
        std::uint8_t size = 0;  // 0: nothing kept yet
        char text[32];
    };
    std::string_view NumberText(std::size_t column, double value, bool json);
    std::array<TNumberText, kStateFields.size()> csv_{}, json_{};
};
