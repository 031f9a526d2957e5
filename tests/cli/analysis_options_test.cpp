// The analysis options read and written back: the command line written for
// a design and its settings reads back to the same design and settings,
// through a real shell too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "cli/analysis_options.h"

namespace {

// Reads args into a fresh request and records a test failure with the message if a problem is
// reported; the request is returned either way.
TAnalyseRequest Read(const std::vector<std::string>& args) {
    TAnalyseRequest request;
    const auto problem = ReadAnalyseArguments(args, request);
    EXPECT_FALSE(problem) << *problem;
    return request;
}

// Every text a field may hold, separators that need quoting, and doubles
// that only their shortest exact text gives back.
TAnalyseRequest Awkward() {
    TAnalyseRequest r;
    r.design.device = 2;
    // The values include an empty text, a quote, a comma, inner spaces and non-ASCII text, which
    // must survive both argument writing and shell quoting.
    r.design.values = {"6,8", "", "it's", "-1e3", " 4 7 ", "\u00b5\u00b5"};
    r.design.format = {",", "\u202f"};
    // The largest double, the smallest subnormal 5e-324 and 0.30000000000000004 need all their
    // digits to read back unchanged.
    r.settings.vinRange = TRange{0.1, std::numeric_limits<double>::max()};
    r.settings.vledRange = TRange{5e-324, 0.30000000000000004};
    r.settings.vfRange = TRange{0.6, 0.6};
    r.settings.rsenseTolerance = 99.99999999999999;
    r.settings.inductanceTolerance = 1e-300;
    r.settings.vsenseTolerance = 20;
    r.settings.gridSize = 2;
    r.settings.samples = 10'000'000;
    // The seed sits at the top of its range, the same bound the seed error message gives.
    r.settings.seed = std::numeric_limits<std::uint64_t>::max();
    r.settings.dcr = 0.123456789012345678;
    r.settings.currentAccuracy = 0;
    r.settings.delayNs = 0.1;
    // 1.0000000000000002 is the next double above 1, so any shorter text would read back as 1.
    r.margins = {1, 1.0000000000000002, 3.5, 1e300};
    return r;
}

TEST(AnalysisOptions, WrittenArgumentsReadBackToTheSameRequest) {
    // Both the default request and the awkward one must survive writing and reading; on failure
    // the command line is shown.
    for (const TAnalyseRequest& request : {TAnalyseRequest{}, Awkward()})
        EXPECT_EQ(Read(AnalyseArguments(request)), request) << AnalyseCommandLine(request);
}

TEST(AnalysisOptions, EverySettingIsWrittenSoAChangedDefaultCannotChangeTheCommand) {
    const std::vector<std::string> args = AnalyseArguments(TAnalyseRequest{});
    for (const TAnalysisOption& option : kAnalysisOptions) {
        // A range or a delay not set stays unset.
        const bool unset = option.setting.index() == 0 || option.setting.index() == 4;
        // Names are compared with whole arguments, so an option counts as written only when its
        // name stands as its own argument.
        const bool written = std::find(args.begin(), args.end(), option.syntax.name) != args.end();
        EXPECT_EQ(written, !unset) << option.syntax.name;
    }
    // The full default line fixes each written default, such as --grid 5 and --seed 1, so changing
    // a default in the code makes this comparison fail.
    EXPECT_EQ(AnalyseCommandLine(TAnalyseRequest{}),
              "quenlor-cli analyse --decimal-separator . --thousands-separator , --rsense-tol 0 --l-tol 0 "
              "--vsense-tol 0 --grid 5 --samples 0 --seed 1 --dcr 0 --current-accuracy 5 --margin-resistor-power 2 "
              "--margin-saturation 1.2 --margin-diode-voltage 1.25 --margin-diode-current 1.5");
}

// The shell-quoted line, run by /bin/sh, hands the program the arguments.
TEST(AnalysisOptions, ShellReadsTheCommandLineBackToTheArguments) {
    const TAnalyseRequest request = Awkward();
    const std::string line = AnalyseCommandLine(request);
    std::string words;
    // "set --" lets the shell split the quoted line into positional parameters, "shift 2" drops
    // the program and subcommand words, and printf ends each remaining word with a NUL, so words
    // may hold any byte but NUL.
    if (FILE* shell = popen(("set -- " + line + "; shift 2; printf '%s\\0' \"$@\"").c_str(), "r")) {
        char buffer[4096];
        // Reads until fread returns 0; the shell must then exit with status 0.
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, shell)) > 0;) words.append(buffer, n);
        EXPECT_EQ(pclose(shell), 0);
    }
    std::string expected;
    // The expected text uses the same NUL-ended framing as the shell's printf.
    for (const std::string& arg : AnalyseArguments(request)) expected += arg + '\0';
    EXPECT_EQ(words, expected) << line;
}

TEST(AnalysisOptions, TheFirstBadOptionIsReported) {
    const struct {
        std::vector<std::string> args;
        std::string problem;
    } cases[] = {
        {{"--grid", "x", "--samples", "y"}, "--grid 'x' is not a whole number"},
        {{"--seed", "-1", "--grid", "x"}, "--seed '-1' is not a whole number from 0 to 18446744073709551615"},
        // Every value given is checked, though the last one wins.
        {{"--vin-range", "bad", "--vin-range", "9:16"}, "--vin-range 'bad' is not A:B with two numbers"},
        {{"--l-tol", "100", "--l-tol", "20"}, "the L tolerance must be at least 0 % and below 100 %, not 100 %"},
        {{"--vf-range", "2:1", "--vf-range", "1:2"}, "the V_f range ends below its start"},
        {{"--vin", "1234567", "--grid", "x"}, "the value '1234567' of --vin is longer than the 6 characters"},
        {{"--decimal-separator", ","}, "the decimal and the thousands separator are both ','"},
        {{"--report", "f.md"}, "unknown option '--report'"},
        {{"--margin-saturation", "0.9"}, "the saturation current margin must be a factor of 1 or more, not '0.9'"},
        {{"--margin-diode-voltage", "-2"}, "the diode voltage margin must be a factor of 1 or more, not '-2'"},
        {{"--margin-resistor-power", "2x"}, "--margin-resistor-power '2x' is not a number"},
    };
    for (const auto& c : cases) {
        TAnalyseRequest request;
        const auto problem = ReadAnalyseArguments(c.args, request);
        ASSERT_TRUE(problem) << c.problem;
        // rfind(c.problem, 0) == 0 tests that the message starts with the expected text, so
        // further detail after it is allowed.
        EXPECT_EQ(problem->rfind(c.problem, 0), 0u) << *problem;
    }
    // When an option repeats, the last value wins (grid 4), and the --name=value form is read too.
    EXPECT_EQ(Read({"--grid", "3", "--grid", "4", "--vin-range=9:16"}).settings.gridSize, 4);
}

}  // namespace
