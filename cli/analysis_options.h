#pragma once
// The options of `quenlor-cli analyse` that set the design analysis: the
// ranges, tolerances, grid, Monte Carlo run, DCR and current accuracy. One
// table says what each sets and how its value is read and checked; it
// reads them into TAnalysisSettings and writes them back, so that a design
// and its settings become the exact command line that recomputes them.
// No printing and no main(): the window reads the same options.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analysis/analysis_settings.h"
#include "analysis/design_input.h"
#include "cli/command_line.h"
#include "report/bill_of_materials.h"

struct TAnalysisOption {
    TOptionSyntax syntax;
    // The setting it sets, and so how its value is read: "A:B" with two
    // numbers, a number, or a whole number.
    std::variant<std::optional<TRange> TAnalysisSettings::*, double TAnalysisSettings::*, int TAnalysisSettings::*,
                 std::uint64_t TAnalysisSettings::*, std::optional<double> TAnalysisSettings::*>
        setting;
    // What a whole number may be, for the message on a value that is none.
    std::string_view wholeNumbers = {};
};

// In the order of the usage: --vin-range, --vled-range, --vf-range,
// --rsense-tol, --l-tol, --vsense-tol, --grid, --samples, --seed, --dcr,
// --current-accuracy, --delay.
extern const std::array<TAnalysisOption, 12> kAnalysisOptions;

const TAnalysisOption* AnalysisOptionByName(std::string_view name);

// Reads one analysis option into settings. Its value must read as the
// setting's kind and be one the analysis takes on its own (a range
// upwards from 0 V, a tolerance from 0 to below 100 %, ...); whether the
// settings together fit (the grid's point count) is SettingsProblem's.
// Returns the problem for a person otherwise.
std::optional<std::string> ReadAnalysisOption(const TGivenOption& option, TAnalysisSettings& settings);

// A design, the settings of its analysis and the margins of its report's ratings.
struct TAnalyseRequest {
    TDesignInput design;
    TAnalysisSettings settings;
    TRatingMargins margins;

    bool operator==(const TAnalyseRequest&) const = default;
};

// Reads arguments that are design, analysis and margin options only
// (cli/report_options.h), each value checked as it comes; the last of a
// repeated option wins. Returns the first problem otherwise.
std::optional<std::string> ReadAnalyseArguments(const std::vector<std::string>& args, TAnalyseRequest& request);

// The same where the command line has options of its own beside them
// (extra: read with check and handed back in given, in order).
std::optional<std::string> ReadAnalyseArguments(const std::vector<std::string>& args, TAnalyseRequest& request,
                                                 std::span<const TOptionSyntax> extra, const TOptionCheck& check,
                                                 TGivenOptions& given);

// The arguments that ReadAnalyseArguments reads back to this request: the
// design's (see DesignArguments), then every analysis setting and every
// margin, defaults too, so the command stays right when a default changes.
// A range and the comparator delay are written when they are set. The
// numbers must be finite.
std::vector<std::string> AnalyseArguments(const TAnalyseRequest& request);

// "quenlor-cli analyse ..." with those arguments, quoted for a POSIX shell.
std::string AnalyseCommandLine(const TAnalyseRequest& request);
