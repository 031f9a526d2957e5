#pragma once
// The options that shape the design report but not the analysis: the
// rating margins of the bill of materials and the report's title. One
// table, read by `quenlor-cli analyse` and `quenlor --report`; the margins
// are written back into the command that recomputes a report.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "report/bill_of_materials.h"

struct TMarginOption {
    TOptionSyntax syntax;
    double TRatingMargins::*margin;
};

// --margin-resistor-power, --margin-saturation, --margin-diode-voltage,
// --margin-diode-current: factors of 1 or more over the worst case.
extern const std::array<TMarginOption, 4> kMarginOptions;

inline constexpr TOptionSyntax kTitleOption{"--title", "a value"};
// A title is one line of at most this many characters.
inline constexpr std::size_t kTitleMaxChars = 200;

bool IsMarginOption(std::string_view name);

// Reads a margin option's value into margins: a number with "." that
// MarginsProblem takes. Returns the problem for a person otherwise.
std::optional<std::string> ReadMarginOption(const TGivenOption& option, TRatingMargins& margins);

// Reads --title: one line of well-formed UTF-8, kTitleMaxChars at most.
std::optional<std::string> ReadTitleOption(const TGivenOption& option, std::string& title);

// The arguments that read back to these margins, every one.
std::vector<std::string> MarginArguments(const TRatingMargins& margins);
