/*
 * Runs `quenlor` when it is given arguments. The arguments are read by the analysis command's
 * reader together with this program's own options. The program then answers --help or --version on
 * standard output, or writes the PDF report. For the report, the design is entered and analysed
 * before Qt starts, and only then is a QGuiApplication started on its offscreen platform to write
 * the file. Each failure prints one line on standard error and gives the exit status: 2 for usage,
 * 1 for output that cannot be written.
 */
#include "ui/program_command_line.h"

#include <QGuiApplication>
#include <iostream>

#include "analysis/analyse.h"
#include "cli/analyse_report.h"
#include "cli/analysis_options.h"
#include "cli/error_line.h"
#include "cli/report_options.h"
#include "report/analysis_text.h"
#include "report/design_report.h"
#include "ui/pdf_report.h"
#include "version/version.h"

const char* const kProgramUsage =
    "Usage:\n"
    "  quenlor\n"
    "  quenlor --report FILE.pdf [--title TEXT]\n"
    "          [--device REV3201|DUZ3202|ZUZ3203|1|2|3] [--vled T] [--iled T]\n"
    "          [--rsense T] [--vin T] [--l T] [--vf T]\n"
    "          [--decimal-separator C] [--thousands-separator C]\n"
    "          [--vin-range A:B] [--vled-range A:B] [--vf-range A:B]\n"
    "          [--rsense-tol P] [--l-tol P] [--vsense-tol P] [--grid N]\n"
    "          [--samples M] [--seed S] [--dcr OHM] [--current-accuracy P]\n"
    "          [--delay NS] [--margin-resistor-power F] [--margin-saturation F]\n"
    "          [--margin-diode-voltage F] [--margin-diode-current F]\n"
    "  quenlor --help | --version\n"
    "\n"
    "Without options: opens the design calculator's window. Right-click the circuit\n"
    "picture, or press F9, for the design analysis over the supply range and the\n"
    "part tolerances; Shift+F9 copies a design summary, Ctrl+F9 saves the report.\n"
    "\n"
    "--report FILE.pdf writes the design report as a PDF and opens no window, so it\n"
    "also works where there is no display. The design and analysis options are\n"
    "those of `quenlor-cli analyse` (see quenlor-cli analyse --help), with its\n"
    "defaults: the design is entered as that command enters it and analysed with\n"
    "the given ranges and tolerances, and the ratings to buy take the margins.\n"
    "The report holds the title block (--title TEXT: one line of at most 200\n"
    "characters), the circuit with the design's values, the design, the operating\n"
    "points, the bill of materials with ratings, the worst case with its plots, the\n"
    "waveform and the quenlor-cli command line that recomputes the analysis. Pages\n"
    "are A4, or Letter where the locale measures in US units. The file is written\n"
    "whole or not at all.\n"
    "\n"
    "Exit status: 0 on success, 1 when the file cannot be written (or, without\n"
    "options, when there is no display), 2 on a usage error.\n";

namespace {

constexpr TOptionSyntax kReport{"--report", "a value", true};
constexpr TOptionSyntax kHelp{.name = "--help", .alias = "-h"};
constexpr TOptionSyntax kVersion{"--version"};
// The options only this program reads, passed to ReadAnalyseArguments beside the analysis
// command's own; --report takes a value and --help also answers to -h.
constexpr TOptionSyntax kOwnOptions[] = {kReport, kTitleOption, kHelp, kVersion};

// Adds the pointer to --help and returns the usage status 2, which the callers pass straight out
// as the exit status.
int UsageError(const std::string& problem) {
    std::cerr << OneLine("quenlor: " + problem + " (see quenlor --help)") << '\n';
    return 2;
}

int Failure(const std::string& problem) {
    std::cerr << OneLine("quenlor: " + problem) << '\n';
    return 1;
}

// The toolkit's notes about its environment (such as a missing
// XDG_RUNTIME_DIR, common where there is no desktop) are no business of
// the report's; its errors are still said.
void ErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << OneLine("quenlor: " + message.toStdString()) << '\n';
}

// The stream's state is tested after the flush, so a write that failed while flushing still gives
// status 1.
int Print(const std::string& text) {
    std::cout << text << std::flush;
    return std::cout ? 0 : Failure("standard output could not be written");
}

// The report needs fonts and the PDF writer, not a screen: Qt on its
// offscreen platform, chosen before it starts, and no desktop theme.
int WriteReport(const std::string& path, const TAnalyseRequest& request, const std::string& title, char* argv0) {
    const TDesignSession entered = EnterDesign(request.design);
    const TDesignState nominal = ComputedState(request.design, entered);
    // The settings are checked against the nominal state before any analysis, and the problem is
    // worded in the default number format, not the design's.
    if (const auto problem = SettingsProblem(nominal, request.settings))
        return UsageError(SettingsProblemText(*problem, TNumberFormat{}));
    auto run = std::make_shared<const TDesignAnalysis>(*AnalyseDesign(nominal, request.design, request.settings));
    const TReport report = DesignReport(
        AnalyseReportRequest(request, entered, std::move(run), title, "quenlor " + std::string(kQuenlorVersion)));

    // The message handler, the platform and the theme are set before the QGuiApplication is
    // constructed, because Qt reads them while it starts.
    qInstallMessageHandler(ErrorsOnly);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    // Qt sees only the program's name, never the report's options; qtArgc is a variable because Qt
    // requires argc and argv to stay valid for the application's whole life.
    int qtArgc = 1;
    QGuiApplication application(qtArgc, &argv0);
    QString error;
    // The path is decoded from the local 8-bit encoding in which command-line arguments arrive.
    if (!WritePdfReport(QString::fromLocal8Bit(path.c_str()), report, {request.design.format}, error))
        return Failure(error.toStdString());
    return 0;
}

}  // namespace

// Help and version are answered before --report is required, so `quenlor --help` needs no file,
// while any other option without --report is a usage error.
int RunProgramCommandLine(const std::vector<std::string>& args, char* argv0) {
    TAnalyseRequest request;
    std::string title;
    TGivenOptions given;
    // Handles --title for the shared reader by storing its text in title; the other own options
    // give no problem here and are looked up afterwards in given.
    const auto readOwn = [&title](const TGivenOption& option) -> std::optional<std::string> {
        if (option.name == kTitleOption.name) return ReadTitleOption(option, title);
        return std::nullopt;
    };
    if (auto problem = ReadAnalyseArguments(args, request, kOwnOptions, readOwn, given)) return UsageError(*problem);
    if (given.Has(kHelp.name)) return Print(kProgramUsage);
    if (given.Has(kVersion.name)) return Print("quenlor " + std::string(kQuenlorVersion) + "\n");
    // Where --report is given more than once, the last path is used.
    const std::string* path = given.Last(kReport.name);
    if (!path) return UsageError("the options go with --report FILE.pdf");
    return WriteReport(*path, request, title, argv0);
}
