#include "cli/analyse.h"

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <iostream>

#include "cli/analyse_output.h"
#include "analysis/design_input.h"
#include "report/analysis_text.h"
#include "report/design_report.h"
#include "report/markdown.h"
#include "report/plain_text.h"
#include "report/report_date.h"
#include "version/version.h"
#include "cli/subcommand_args.h"
#include "files/replace_file.h"
#include "analysis/analyse.h"

const char* const kAnalyseUsage =
    "Usage:\n"
    "  quenlor-cli analyse [design options] [--vin-range A:B] [--vled-range A:B] [--vf-range A:B]\n"
    "                      [--rsense-tol P] [--l-tol P] [--vsense-tol P] [--grid N]\n"
    "                      [--samples M] [--seed S] [--dcr OHM] [--current-accuracy P]\n"
    "                      [--json | --csv] [--report FILE.md]\n"
    "\n"
    "Enters the design of the design options as `quenlor-cli` does and analyses it\n"
    "over ranges of seven quantities: V_in, V_led, V_f (--vin-range and so on, in V,\n"
    "0 <= A <= B), R_sense and L (+-P % of the design's value), and the comparator\n"
    "thresholds V_sense_high and V_sense_low (each +-P % of the device's value,\n"
    "--vsense-tol). A quantity without a range or tolerance keeps its design value.\n"
    "Numbers are written with \".\"; a tolerance lies from 0 to below 100.\n"
    "\n"
    "At every point the circuit is evaluated as it is (no corrections): f_sw, T_sw,\n"
    "duty, I_led_pp, I_sense_peak, I_led_real, T_r, T_f, the RMS currents of the\n"
    "inductor and switch, the diode's average current, the conduction losses of sense\n"
    "resistor, switch, diode and inductor (--dcr OHM, default 0), P_led and the\n"
    "efficiency. Switching, gate-drive and core losses are not modelled. Checks:\n"
    "vin_below_min, vin_above_max, headroom, f_above_max, f_above_test_limit,\n"
    "f_below_20k, f_below_15k, current_accuracy (I_led_real more than P % from I_led,\n"
    "--current-accuracy P, default 5) and not_finite.\n"
    "\n"
    "  --grid N     N values from low to high for each varied quantity (default 5);\n"
    "               every combination is a point, at most 10,000,000 points.\n"
    "  --samples M  Monte Carlo: M samples drawn uniformly in the ranges (default 0,\n"
    "               none; at most 10,000,000), from std::mt19937_64 seeded with S\n"
    "               (--seed, default 1): percentiles and the yield.\n"
    "\n"
    "Output: a report for a person (default): the ranges, each result's nominal,\n"
    "minimum and maximum with the point where it is reached, the checks that fail,\n"
    "the sensitivity of I_led_real, f_sw and efficiency to each varied quantity, and\n"
    "the Monte Carlo figures. --json: one JSON object with the same content;\n"
    "--csv: one row per grid point. A run longer than a second shows its progress on\n"
    "standard error when that is a terminal.\n"
    "  --report FILE.md  also writes the design report as Markdown: the design,\n"
    "               the messages, the ranges, the plots against V_in in words,\n"
    "               the worst case, the checks, the sensitivity, the part stresses\n"
    "               and the parts to buy (as `quenlor-cli suggest`). The file is\n"
    "               written whole or not at all; a failure is one line on standard\n"
    "               error and exit status 1.\n"
    "\n"
    "Example: a REV3201 design for a 9-16 V supply with a +-1 % sense resistor and a\n"
    "+-20 % inductor; the report shows where f_sw leaves the device's range and how\n"
    "far the LED current moves:\n"
    "  quenlor-cli analyse --device REV3201 --vled 6.8 --iled 0.7 --rsense 0.27 --l 33\n"
    "                      --vin-range 9:16 --rsense-tol 1 --l-tol 20 --samples 100000\n"
    "\n"
    "Exit status: 0 on success, 1 when the report cannot be written, 2 on a usage\n"
    "error.\n";

namespace {

constexpr int kWriteError = 1;

int Fail(const std::string& message) { return UsageError("analyse", message); }

std::optional<double> Number(std::string_view text) {
    const TParsedNumber parsed = ParseNumber(text, ".");
    if (!parsed.ok) return std::nullopt;
    return parsed.value;
}

template <class T>
std::optional<T> WholeNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::set<std::string> AnalysisRangeOptions() {
    return {"--vin-range", "--vled-range", "--vf-range", "--rsense-tol", "--l-tol",
            "--vsense-tol", "--grid", "--dcr", "--current-accuracy"};
}

TAnalysisSettings ReadAnalysisSettings(const std::map<std::string, std::string>& values, std::string& error) {
    TAnalysisSettings settings;
    auto given = [&values](const char* name) -> const std::string* {
        const auto found = values.find(name);
        return found == values.end() ? nullptr : &found->second;
    };
    const std::pair<const char*, std::optional<TRange>*> ranges[] = {
        {"--vin-range", &settings.vinRange}, {"--vled-range", &settings.vledRange}, {"--vf-range", &settings.vfRange}};
    for (const auto& [name, range] : ranges) {
        const std::string* text = given(name);
        if (!text) continue;
        const auto colon = text->find(':');
        const auto low = colon == std::string::npos ? std::nullopt : Number(text->substr(0, colon));
        const auto high = colon == std::string::npos ? std::nullopt : Number(text->substr(colon + 1));
        if (!low || !high) {
            error = std::string(name) + " '" + *text + "' is not A:B with two numbers";
            return settings;
        }
        *range = TRange{*low, *high};
    }
    const std::pair<const char*, double*> numbers[] = {{"--rsense-tol", &settings.rsenseTolerance},
                                                       {"--l-tol", &settings.inductanceTolerance},
                                                       {"--vsense-tol", &settings.vsenseTolerance},
                                                       {"--dcr", &settings.dcr},
                                                       {"--current-accuracy", &settings.currentAccuracy}};
    for (const auto& [name, target] : numbers) {
        const std::string* text = given(name);
        if (!text) continue;
        const auto value = Number(*text);
        if (!value) {
            error = std::string(name) + " '" + *text + "' is not a number";
            return settings;
        }
        *target = *value;
    }
    if (const std::string* text = given("--grid")) {
        const auto n = WholeNumber<int>(*text);
        if (!n) error = "--grid '" + *text + "' is not a whole number";
        else settings.gridSize = *n;
    }
    if (const std::string* text = given("--samples")) {
        const auto m = WholeNumber<std::uint64_t>(*text);
        if (!m) error = "--samples '" + *text + "' is not a whole number of 0 or more";
        else settings.samples = *m;
    }
    if (const std::string* text = given("--seed")) {
        const auto s = WholeNumber<std::uint64_t>(*text);
        if (!s) error = "--seed '" + *text + "' is not a whole number from 0 to 18446744073709551615";
        else settings.seed = *s;
    }
    return settings;
}

namespace {

// Progress on standard error, once the run has taken a second, when that is a terminal.
class TProgressLine {
public:
    TProgressLine() : start_(std::chrono::steady_clock::now()), terminal_(isatty(STDERR_FILENO) == 1) {}
    ~TProgressLine() {
        if (shown_) std::cerr << "\r                    \r" << std::flush;
    }

    void Show(double share) {
        if (!terminal_) return;
        const auto now = std::chrono::steady_clock::now();
        if (now - start_ < std::chrono::seconds(1) || now - last_ < std::chrono::milliseconds(100)) return;
        last_ = now;
        shown_ = true;
        std::cerr << "\ranalyse: " << static_cast<int>(share * 100) << " %" << std::flush;
    }

private:
    std::chrono::steady_clock::time_point start_, last_;
    bool terminal_;
    bool shown_ = false;
};

// CSV rows of the grid points as they come, written out a megabyte at a time.
class TCsvRows {
public:
    TCsvRows() : out_(AnalyseCsvHeader()) {}
    void Add(const TPoint& point, const TPointOutcome& outcome) {
        AppendAnalyseCsvRow(out_, point, outcome);
        if (out_.size() > (1 << 20)) Flush();
    }
    void Flush() {
        std::cout << out_;
        out_.clear();
    }

private:
    std::string out_;
};

// The design report of the run, for a person.
TReport AnalyseReport(const TDesignSession& entered, std::shared_ptr<const TDesignAnalysis> run,
                      const TDesignInput& input) {
    TReportRequest request;
    request.design = SnapshotOf(entered.View(), entered.State().device);
    request.analysis = std::move(run);
    request.date = ReportDate();
    request.program = "quenlor-cli " + std::string(kQuenlorVersion);
    request.format = input.format;
    return DesignReport(request);
}

}  // namespace

int RunAnalyse(const std::vector<std::string>& args) {
    const TSubcommandArgs parsed =
        ParseSubcommandArgs(args,
                            {"--vin-range", "--vled-range", "--vf-range", "--rsense-tol", "--l-tol", "--vsense-tol",
                             "--grid", "--samples", "--seed", "--dcr", "--current-accuracy", "--report"},
                            {"--csv"});
    if (!parsed.error.empty()) return Fail(parsed.error);
    const TCliOptions& options = parsed.options;
    if (options.help) {
        std::cout << kAnalyseUsage;
        return 0;
    }
    const bool csv = parsed.flags.count("--csv") > 0;
    if (csv && options.json) return Fail("--csv and --json exclude each other");
    std::string error;
    const TAnalysisSettings settings = ReadAnalysisSettings(parsed.values, error);
    if (!error.empty()) return Fail(error);

    const TDesignSession entered = EnterDesign(options.design);
    const TDesignState nominal = ComputedState(options.design, entered);
    if (const auto problem = SettingsProblem(nominal, settings))
        return Fail(SettingsProblemText(*problem, TNumberFormat{}));

    const auto reportPath = parsed.values.find("--report");
    const bool report = reportPath != parsed.values.end();
    // A person reads the design report; a program the JSON or the CSV.
    const bool forPerson = !csv && !options.json;
    TProgressLine progress;
    TAnalysisControl control;
    control.progress = [&progress](double share) { progress.Show(share); };
    TCsvRows rows;
    TAnalysisExtras extras;
    if (csv) extras.visit = [&rows](const TPoint& point, const TPointOutcome& outcome) { rows.Add(point, outcome); };

    std::shared_ptr<const TDesignAnalysis> run;  // the analysis and all the report shows
    std::optional<TAnalysis> analysis;           // the worst case alone, for JSON
    if (report || forPerson) {
        run = std::make_shared<const TDesignAnalysis>(*AnalyseDesign(nominal, options.design, settings, control, extras));
    } else if (options.json) {
        analysis = Analyse(nominal, settings, control);
    } else {
        ForEachGridPoint(nominal, settings, extras.visit);
    }
    if (csv) rows.Flush();
    if (options.json)
        std::cout << AnalyseJson({entered, nominal, settings, run ? run->worstCase : *analysis});
    const std::optional<TReport> document =
        report || forPerson ? std::optional(AnalyseReport(entered, run, options.design)) : std::nullopt;
    if (forPerson) std::cout << PlainTextOf(*document);
    std::cout << std::flush;
    if (!report) return 0;
    if (std::string error; !ReplaceFile(reportPath->second, MarkdownOf(*document), error)) {
        std::cerr << "quenlor-cli analyse: " << error << "\n";
        return kWriteError;
    }
    return 0;
}
