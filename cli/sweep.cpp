/*
 * Runs the sweep mode: it checks that --field, --from, --to and --step are all given and readable,
 * refuses the varied field's own design option, turns the three range texts into a TDecimalRange
 * and makes the pasted text of every value. Only when every check passes does WriteSweepRows
 * produce the table, so a usage error never leaves part of a table on the output. Each failure
 * returns through call.UsageError; success returns 0.
 */
#include "cli/sweep.h"

#include <algorithm>
#include <array>

#include "analysis/decimal_range.h"
#include "cli/shortest_number.h"
#include "cli/sweep_rows.h"
#include "design/entry_rules.h"
#include "design/number_text.h"
#include "design/quoted_text.h"

const char* const kSweepUsage =
    "Usage:\n"
    "  quenlor-cli sweep --field F --from A --to B --step S [--csv | --json]\n"
    "                    [--decimal-separator C] [--thousands-separator C]\n"
    "                    [--device REV3201|DUZ3202|ZUZ3203|1|2|3]\n"
    "                    [--vled T] [--iled T] [--rsense T] [--vin T] [--l T] [--vf T]\n"
    "\n"
    "Enters the design of the design options once for each value A, A+S, A+2S, ...\n"
    "up to B, with field F set to that value, each time from the start state, and\n"
    "prints one row per value: the same design that `quenlor-cli` prints for those\n"
    "options with --F set to the row's text.\n"
    "\n"
    "  F        vin, vled, vf, iled, rsense or l (or u_in, u_led, u_f, i_led,\n"
    "           r_sense, Lin); its own design option may not be given too.\n"
    "  A, B, S  numbers written with \".\"; the values are computed exactly in\n"
    "           decimal (0.1 to 0.3 by 0.1 gives 0.1, 0.2, 0.3), B is included\n"
    "           exactly when it falls on a step; at most 100000 values.\n"
    "Each value is pasted as the shortest text that reads back to it (plain\n"
    "decimals, such as 6.5, when they fit the field), with the decimal separator;\n"
    "a value whose text does not fit the field's length is a usage error.\n"
    "\n"
    "Output: CSV with a header row (default, --csv), or with --json one JSON object a\n"
    "line: {\"value\":..,\"text\":..,\"committed\":..,\"design\":{as quenlor-cli --json}}.\n"
    "CSV columns: value, text (pasted), committed (the value after the field's exit\n"
    "rule), device, the 25 design state quantities, the six entry texts, their\n"
    "colours (u_in_colour, ...), the ten result label texts, their colours, and the\n"
    "message lines joined with \" | \". Numbers always with \".\" and no grouping.\n"
    "Exit status: 0 on success, 2 on a usage error.\n";

namespace {

constexpr std::string_view kField = "--field";
// Kept in the order from, to, step: SweepOptions and RunSweep pick them by index 0, 1 and 2.
constexpr std::array<std::string_view, 3> kRangeOptions{"--from", "--to", "--step"};

// Each value given, in order: the field's name, or a number for the range.
std::optional<std::string> ValueProblem(const TGivenOption& option) {
    // Returns nullopt for every option that is neither --field nor a range option, so design and
    // format options are left to their own checks; a field name passes when DesignOptionByName
    // resolves it.
    if (option.name == kField) {
        if (DesignOptionByName(option.value)) return std::nullopt;
        return "unknown field " + QuotedText(option.value) + " (use vin, vled, vf, iled, rsense or l)";
    }
    if (std::find(kRangeOptions.begin(), kRangeOptions.end(), option.name) == kRangeOptions.end()) return std::nullopt;
    // Range numbers are always read with ".", whatever --decimal-separator says; the separator
    // only shapes the pasted texts.
    if (ParseNumber(option.value, ".").ok) return std::nullopt;
    return std::string(option.name) + " " + QuotedText(option.value) + " is not a number";
}

std::string RangeProblemText(const TRangeProblem& problem, const std::string& from, const std::string& to,
                             const std::string& step) {
    using TKind = TRangeProblem::TKind;
    // Each kind gets its own sentence; the empty return after the switch is reached only by a kind
    // value outside the enumeration.
    switch (problem.kind) {
        case TKind::FromNotANumber: return "--from '" + from + "' is not a number";
        case TKind::ToNotANumber: return "--to '" + to + "' is not a number";
        case TKind::StepNotANumber: return "--step '" + step + "' is not a number";
        case TKind::StepZero: return "--step must not be 0";
        case TKind::TooManyDigits:
            return "--from, --to and --step differ by too many decimal places (at most " +
                   std::to_string(kMaxRangeDigits) + " digits between them)";
        case TKind::StepAway:
            return "--step " + step + " goes away from --to " + to + " (it must be " +
                   (problem.stepMustBePositive ? "positive" : "negative") + ")";
        case TKind::TooManyValues:
            return "the range has " + problem.valueCount + " values, more than the " + std::to_string(kMaxSweepRows) +
                   " a sweep allows";
    }
    return {};
}

}  // namespace

std::vector<TOptionSyntax> SweepOptions() {
    return {{kField, "a value"}, {kRangeOptions[0], "a value"}, {kRangeOptions[1], "a value"},
            {kRangeOptions[2], "a value"}};
}

int RunSweep(const TModeCall& call) {
    const TGivenOptions& given = call.given;
    // Missing options are reported before any value is looked at, in the order --field, --from,
    // --to, --step.
    for (std::string_view name : {kField, kRangeOptions[0], kRangeOptions[1], kRangeOptions[2]})
        if (!given.Has(name)) return call.UsageError("option " + std::string(name) + " is missing");
    // All() includes repeats, so every given --from must be a number even though only the last one
    // is used below.
    for (const TGivenOption& option : given.All())
        if (const auto problem = ValueProblem(option)) return call.UsageError(*problem);

    const std::string& fieldName = *given.Last(kField);
    // Cannot be empty here, since ValueProblem has already refused an unknown field name.
    const std::size_t varied = *DesignOptionByName(fieldName);
    const std::string optionName = "--" + std::string(kDesignOptions[varied].option);
    // For example --field u_in together with --vin 12 is refused with the option's own name and
    // the field as given: "--vin cannot be given together with --field u_in".
    if (call.design.values[varied])
        return call.UsageError(optionName + " cannot be given together with --field " + fieldName);

    TDecimalRange range;
    const std::string &from = *given.Last("--from"), &to = *given.Last("--to"), &step = *given.Last("--step");
    // Set returns a problem when the range cannot be used; the range is read only when it returns
    // nullopt.
    if (const std::optional<TRangeProblem> problem = range.Set(from, to, step))
        return call.UsageError(RangeProblemText(*problem, from, to, step));

    // Every text is checked before anything is printed.
    const TEntryField field = kDesignOptions[varied].field;
    // The field's length limit, six characters for u_in, caps each pasted text.
    const std::size_t maxLength = EntryFieldInfo(field).maxLength;
    const TSweepValues values = MakeSweepValues(range, call.design.format.decimalSeparator, maxLength);
    // firstTooLong equals the size when every text fits, so only a real index gets here, and the
    // first such value is the one named.
    if (values.firstTooLong < values.values.size()) {
        const TSweepValue& v = values.values[values.firstTooLong];
        // The message names the value and the text that would have been pasted, which carries the
        // chosen decimal separator.
        return call.UsageError("the value " + ShortestNumberText(v.value) + " needs more than the " +
                               std::to_string(maxLength) + " characters that " + std::string(EntryFieldName(field)) +
                               " takes (shortest text '" + v.text + "')");
    }

    // Anything other than JSON output means CSV, the default.
    WriteSweepRows(call.design, call.format == TOutputFormat::Json, varied, values.values, call.io.out);
    return 0;
}
