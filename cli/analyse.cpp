/*
 * Runs the tool's analyse mode. It reads the given options into analysis settings, margins and a
 * title, then enters and computes the design, and checks the settings against that design before
 * any analysis starts. The output decides the work: a report for a person or a Markdown file needs
 * the full design analysis, JSON needs only the worst case, and CSV alone needs only a walk over
 * the grid points. TProgressLine shows progress on standard error throughout. All output reaches
 * the stream before the report file is written, so a failed write gives exit status 1 after the
 * output.
 */
#include "cli/analyse.h"

#include <unistd.h>

#include <chrono>
#include <iostream>
#include <optional>

#include "analysis/design_input.h"
#include "analysis/analyse.h"
#include "cli/analyse_output.h"
#include "cli/analyse_report.h"
#include "cli/analysis_options.h"
#include "cli/report_options.h"
#include "report/analysis_text.h"
#include "report/design_report.h"
#include "report/markdown.h"
#include "report/plain_text.h"
#include "version/version.h"

const char* const kAnalyseUsage =
    "Usage:\n"
    "  quenlor-cli analyse [design options] [--vin-range A:B] [--vled-range A:B] [--vf-range A:B]\n"
    "                      [--rsense-tol P] [--l-tol P] [--vsense-tol P] [--grid N]\n"
    "                      [--samples M] [--seed S] [--dcr OHM] [--current-accuracy P]\n"
    "                      [--delay NS] [--margin-resistor-power F] [--margin-saturation F]\n"
    "                      [--margin-diode-voltage F] [--margin-diode-current F]\n"
    "                      [--title TEXT] [--json | --csv] [--report FILE.md]\n"
    "\n"
    "Enters the design of the design options as `quenlor-cli` does and analyses it\n"
    "over ranges of seven quantities: V_in, V_led, V_f (--vin-range and so on, in V,\n"
    "0 <= A <= B), R_sense and L (+-P % of the design's value), and the comparator\n"
    "thresholds V_sense_high and V_sense_low (each +-P % of the device's value,\n"
    "--vsense-tol). A quantity without a range or tolerance keeps its design value.\n"
    "Numbers are written with \".\"; a tolerance lies from 0 to below 100.\n"
    "\n"
    "A point operates where V_in gives the converter its headroom (V_in at least\n"
    "V_led + V_sense_high + V_switch + 0.5 V, the recalculation's own rule); below\n"
    "it a step-down converter does not regulate, so results, part stresses,\n"
    "sensitivity and percentiles are taken over the operating points only, while\n"
    "the checks count every point.\n"
    "\n"
    "At every point the circuit is evaluated as it is (no corrections): f_sw, T_sw,\n"
    "duty, I_led_pp, I_sense_peak, I_led_real, T_r, T_f, the RMS currents of the\n"
    "inductor and switch, the diode's average current, the conduction losses of sense\n"
    "resistor, switch, diode and inductor (--dcr OHM, default 0), P_led and the\n"
    "efficiency. Switching, gate-drive and core losses are not modelled. With\n"
    "--delay NS (a comparator delay from 0 to 10000 ns) f_sw, T_sw, duty, I_led_pp,\n"
    "I_sense_peak (the peak) and I_led_real (the average) are the real circuit's\n"
    "steady state in closed form instead (see `quenlor-cli --delay`), and the\n"
    "stresses and checks follow them. Checks:\n"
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
    "Output: the design report for a person (default): the corrections the pass\n"
    "made, the design, the operating points at the ends of the V_in range, the bill\n"
    "of materials with the ratings to buy, the part stresses and the parts to buy\n"
    "judged over the ranges (as `quenlor-cli suggest`), each result's nominal,\n"
    "minimum and maximum with the point where it is reached, the checks that fail,\n"
    "the sensitivity, the Monte Carlo figures, the plots in words and the command\n"
    "line that recomputes it (with --json; it names every analysis option and\n"
    "margin). --json: one JSON object with the analysis's figures; --csv: one row\n"
    "per grid point. A run longer than a second shows its progress on standard\n"
    "error when that is a terminal.\n"
    "\n"
    "The ratings to buy are the worst case over the ranges times a margin, each a\n"
    "factor F of 1 or more:\n"
    "  --margin-resistor-power F  sense resistor power (default 2), rounded up to\n"
    "               0.125, 0.25, 0.5, 1, 2, 3 or 5 W\n"
    "  --margin-saturation F  inductor saturation current over the worst peak\n"
    "               current (default 1.2)\n"
    "  --margin-diode-voltage F  diode reverse voltage over the highest V_in\n"
    "               (default 1.25), rounded up to 20, 30, 40, 60 or 100 V\n"
    "  --margin-diode-current F  diode average forward current over the worst\n"
    "               I_diode_avg (default 1.5)\n"
    "  --title TEXT  a title under the report's heading: one line of at most 200\n"
    "               characters.\n"
    "  --report FILE.md  also writes the design report as Markdown. The file is\n"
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

// The exit status used only when the Markdown report cannot be written.
constexpr int kWriteError = 1;
// Named once so that the option list and the lookup of its value agree.
constexpr std::string_view kReportOption = "--report";

// Progress on standard error, once the run has taken a second, when that is a terminal.
class TProgressLine {
public:
    // Only a terminal on standard error gets progress; a redirected stream shows none.
    TProgressLine() : start_(std::chrono::steady_clock::now()), terminal_(isatty(STDERR_FILENO) == 1) {}
    ~TProgressLine() {
        // Blanks the progress text and returns to the line's start, so later error text begins on
        // a clean line; this happens only when something was shown.
        if (shown_) std::cerr << "\r                    \r" << std::flush;
    }

    void Show(double share) {
        if (!terminal_) return;
        const auto now = std::chrono::steady_clock::now();
        // Nothing appears in the first second, then at most one update each 100 ms. last_ starts
        // at the clock's epoch, so the first check after that second passes.
        if (now - start_ < std::chrono::seconds(1) || now - last_ < std::chrono::milliseconds(100)) return;
        last_ = now;
        shown_ = true;
        // The carriage return makes each update overwrite the one before; a share of 0.427 prints
        // as "analyse: 42 %", since the cast truncates.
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
    // The buffer starts with the CSV header, so the header reaches the stream with the first
    // flush, even when there are no rows.
    explicit TCsvRows(std::ostream& stream) : stream_(stream), out_(AnalyseCsvHeader()) {}
    void Add(const TPoint& point, const TPointOutcome& outcome) {
        AppendAnalyseCsvRow(out_, point, outcome);
        // 1 << 20 is 1,048,576 bytes, so the stream gets writes of about a megabyte each.
        if (out_.size() > (1 << 20)) Flush();
    }
    // Nothing flushes on destruction, so the caller must call this after the last row or the
    // buffered rows never reach the stream.
    void Flush() {
        stream_ << out_;
        out_.clear();
    }

private:
    std::ostream& stream_;
    std::string out_;
};

}  // namespace

// The syntax list of every option this mode accepts: the analysis options, the margins, the title
// and the report file.
std::vector<TOptionSyntax> AnalyseOptions() {
    std::vector<TOptionSyntax> options;
    for (const TAnalysisOption& option : kAnalysisOptions) options.push_back(option.syntax);
    for (const TMarginOption& option : kMarginOptions) options.push_back(option.syntax);
    options.push_back(kTitleOption);
    // One file per run: a second one would silently not be written.
    options.push_back({kReportOption, "a value", true});
    return options;
}

int RunAnalyse(const TModeCall& call) {
    // The design comes from the call; settings and margins start empty and are filled by the
    // option loop below.
    TAnalyseRequest request{call.design, {}, {}};
    TAnalysisSettings& settings = request.settings;
    std::string title;
    // Each option goes to its own reader by kind: margins, then the title, then everything else as
    // an analysis option. The first problem ends the run as a usage error.
    for (const TGivenOption& option : call.given.All()) {
        const auto problem = IsMarginOption(option.name)       ? ReadMarginOption(option, request.margins)
                             : option.name == kTitleOption.name ? ReadTitleOption(option, title)
                                                                : ReadAnalysisOption(option, settings);
        if (problem) return call.UsageError(*problem);
    }

    // The settings can be checked only after the design is computed, because tolerances are taken
    // relative to the design's own values.
    const TDesignSession entered = EnterDesign(call.design);
    const TDesignState nominal = ComputedState(call.design, entered);
    if (const auto problem = SettingsProblem(nominal, settings))
        return call.UsageError(SettingsProblemText(*problem, TNumberFormat{}));

    const std::string* reportPath = call.given.Last(kReportOption);
    const bool csv = call.format == TOutputFormat::Csv;
    const bool json = call.format == TOutputFormat::Json;
    // A person reads the design report; a program the JSON or the CSV.
    const bool forPerson = !csv && !json;
    std::ostream& out = call.io.out;
    TProgressLine progress;
    TAnalysisControl control;
    // Progress is reported on the calling thread, and progress outlives the analysis, so capturing
    // it by reference is enough here.
    control.progress = [&progress](double share) { progress.Show(share); };
    // Constructed even when the output is not CSV; it writes to the stream only through Flush,
    // which is called for CSV alone.
    TCsvRows rows(out);
    TAnalysisExtras extras;
    // With CSV, every grid point visited becomes a row as it comes, whichever branch below does
    // the walking.
    if (csv) extras.visit = [&rows](const TPoint& point, const TPointOutcome& outcome) { rows.Add(point, outcome); };

    std::shared_ptr<const TDesignAnalysis> run;  // the analysis and all the report shows
    std::optional<TAnalysis> analysis;           // the worst case alone, for JSON
    // The full design analysis runs when a report is needed. JSON alone needs only the worst case,
    // and CSV alone needs only the walk over the grid.
    if (reportPath || forPerson)
        run = std::make_shared<const TDesignAnalysis>(*AnalyseDesign(nominal, call.design, settings, control, extras));
    else if (json)
        analysis = Analyse(nominal, settings, control);
    else
        ForEachGridPoint(nominal, settings, extras.visit);
    if (csv) rows.Flush();
    // When the full analysis ran (for example --json together with --report), its worst case is
    // used; otherwise the bare analysis is.
    if (json) out << AnalyseJson({entered, nominal, settings, run ? run->worstCase : *analysis});
    const std::string program = "quenlor-cli " + std::string(kQuenlorVersion);
    // The report model is built only when the person's output or the Markdown file needs it.
    const std::optional<TReport> document =
        reportPath || forPerson ? std::optional(DesignReport(AnalyseReportRequest(request, entered, run, title, program)))
                                : std::nullopt;
    if (forPerson) out << PlainTextOf(*document);
    // Flushed before the report file is written, so the output is complete before any error line
    // appears.
    out << std::flush;
    if (!reportPath) return 0;
    // writeFile fills error when it fails; the message is printed with the mode's prefix.
    if (std::string error; !call.io.writeFile(*reportPath, MarkdownOf(*document), error)) {
        call.io.Error("quenlor-cli analyse: " + error);
        return kWriteError;
    }
    return 0;
}
