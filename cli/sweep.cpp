#include "cli/sweep.h"

#include <iostream>

#include "analysis/decimal_range.h"
#include "design/entry_rules.h"
#include "cli/json_writer.h"
#include "cli/subcommand_args.h"
#include "cli/sweep_rows.h"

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

std::string ShortestText(double value) {
    std::string text;
    AppendNumberText(text, value);
    return text;
}

int Fail(const std::string& message) { return UsageError("sweep", message); }

}  // namespace

int RunSweep(const std::vector<std::string>& args) {
    const TSubcommandArgs parsed = ParseSubcommandArgs(args, {"--field", "--from", "--to", "--step"}, {"--csv"});
    if (!parsed.error.empty()) return Fail(parsed.error);
    const TCliOptions& options = parsed.options;
    if (options.help) {
        std::cout << kSweepUsage;
        return 0;
    }
    if (options.json && parsed.flags.count("--csv")) return Fail("--csv and --json exclude each other");
    for (const char* name : {"--field", "--from", "--to", "--step"})
        if (!parsed.values.count(name)) return Fail(std::string("option ") + name + " is missing");

    const std::string& fieldName = parsed.values.at("--field");
    const auto varied = DesignOptionByName(fieldName);
    if (!varied) return Fail("unknown field '" + fieldName + "' (use vin, vled, vf, iled, rsense or l)");
    const std::string optionName = "--" + std::string(kDesignOptions[*varied].option);
    if (options.design.values[*varied]) return Fail(optionName + " cannot be given together with --field " + fieldName);

    TDecimalRange range;
    std::string error;
    if (!range.Set(parsed.values.at("--from"), parsed.values.at("--to"), parsed.values.at("--step"), error))
        return Fail(error);

    // Every text is checked before anything is printed.
    const TEntryField field = kDesignOptions[*varied].field;
    const std::size_t maxLength = EntryFieldInfo(field).maxLength;
    const TSweepValues values = MakeSweepValues(range, options.design.format.decimalSeparator, maxLength);
    if (values.firstTooLong < values.values.size()) {
        const TSweepValue& v = values.values[values.firstTooLong];
        return Fail("the value " + ShortestText(v.value) + " needs more than the " + std::to_string(maxLength) +
                    " characters that " + std::string(EntryFieldName(field)) + " takes (shortest text '" + v.text +
                    "')");
    }

    WriteSweepRows(options, *varied, values.values, std::cout);
    return 0;
}
