/*
 * Holds the table of modes and turns a command line into one call of a mode. ReadArguments picks
 * the mode from the first argument, assembles the options it accepts and reads them, checking the
 * separator pair last. RunCommandLine then answers a problem, --help and --version, in that order,
 * before the mode's run function gets a TModeCall.
 */
#include "cli/modes.h"

#include <ostream>
#include <span>

#include "cli/analyse.h"
#include "cli/design_options.h"
#include "cli/main_mode.h"
#include "cli/netlist.h"
#include "cli/simulate.h"
#include "cli/separator_check.h"
#include "cli/suggest.h"
#include "cli/sweep.h"
#include "version/version.h"

using enum TOutputFormat;

// Built once on the first call. The main mode must stay first: ReadArguments falls back to front()
// and skips it when it matches subcommands.
const std::vector<TMode>& Modes() {
    // A new subcommand is one more row.
    static const std::vector<TMode> modes{
        // name     usage          own options          formats, default first  run
        {"",        kMainUsage,    MainModeOptions(),    {Text, Json},           RunMainMode},
        {"sweep",   kSweepUsage,   SweepOptions(),       {Csv, Json},            RunSweep},
        {"suggest", kSuggestUsage, SuggestOptions(),     {Text, Csv, Json},      RunSuggest},
        {"analyse", kAnalyseUsage, AnalyseOptions(),     {Text, Csv, Json},      RunAnalyse},
        {"netlist", kNetlistUsage, NetlistOptions(),     {Text},                 RunNetlist},
        {"simulate", kSimulateUsage, SimulateOptions(),  {Text, Json, Csv},      RunSimulate},
    };
    return modes;
}

namespace {

constexpr TOptionSyntax kHelp{.name = "--help", .alias = "-h"};
constexpr TOptionSyntax kCsv{"--csv"};
constexpr TOptionSyntax kJson{"--json"};

// The options a mode takes: its own, the design options, --help and its formats' flags.
std::vector<TOptionSyntax> KnownOptions(const TMode& mode) {
    // Only the format flags the mode writes are added. For example, netlist writes only Text, so
    // it reads --json as an unknown option.
    std::vector<TOptionSyntax> known = mode.options;
    known.insert(known.end(), DesignOptionSyntaxes().begin(), DesignOptionSyntaxes().end());
    known.push_back(kHelp);
    for (TOutputFormat format : mode.formats) {
        if (format == Csv) known.push_back(kCsv);
        if (format == Json) known.push_back(kJson);
    }
    return known;
}

TOutputFormat ChosenFormat(const TMode& mode, const TGivenOptions& given) {
    // Without either flag, the mode's first format is the default: CSV for sweep, text for the
    // main mode.
    if (given.Has(kJson.name)) return Json;
    if (given.Has(kCsv.name)) return Csv;
    return mode.formats.front();
}

}  // namespace

TArgumentsRead ReadArguments(const std::vector<std::string>& args) {
    const TMode& main = Modes().front();
    const TMode* mode = &main;
    // A subcommand is picked only as the very first argument. Empty args keep the main mode.
    for (const TMode& subcommand : std::span(Modes()).subspan(1))
        if (!args.empty() && args.front() == subcommand.name) mode = &subcommand;
    const auto options = std::span(args).subspan(mode == &main ? 0 : 1);

    // Each design option is checked as it is read: a bad one is reported even with --help.
    TArgumentsRead read{*mode, {}, {}, {}};
    const auto readDesign = [&read](const TGivenOption& option) { return ReadDesignOption(option, read.design); };
    // Subcommands refuse the main mode's own options, --script and --version. The main mode
    // refuses none.
    const std::span<const TOptionSyntax> refused = mode == &main ? std::span<const TOptionSyntax>() : main.options;
    read.problem = ReadCommandLine(options, KnownOptions(*mode), refused, readDesign, read.given);
    // Checked only after every option is read, since the two separators may come in either order.
    if (!read.problem) read.problem = SeparatorPairProblem(read.design.format);
    return read;
}

int RunCommandLine(const std::vector<std::string>& args, TCliContext& io) {
    const TArgumentsRead read = ReadArguments(args);
    const TMode& mode = read.mode;
    const TGivenOptions& given = read.given;
    const TModeCall call{io, mode, given, read.design, ChosenFormat(mode, given)};
    // A problem wins over --help, so a bad design option still gives status 2 even when help is
    // asked for.
    if (read.problem) return call.UsageError(*read.problem);
    if (given.Has(kHelp.name)) {
        io.out << mode.usage;
        return 0;
    }
    if (given.Has(kVersionOption)) {
        io.out << "quenlor-cli " << kQuenlorVersion << '\n';
        return 0;
    }
    if (given.Has(kCsv.name) && given.Has(kJson.name)) return call.UsageError("--csv and --json exclude each other");
    return mode.run(call);
}
