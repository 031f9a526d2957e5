// quenlor-cli netlist and simulate: the netlist of the entered design, the
// simulation beside the closed form, and the one line without ngspice.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/cli/cli_runner.h"
#include "tests/cli/csv_reader.h"
#include "tests/cli/json_reader.h"

namespace {

// Shared by the simulate runs and the design-only --json runs, so their "design" members can be
// compared byte for byte.
const std::vector<std::string> kDesign{"--device", "ZUZ3203", "--vled", "38", "--iled", "10", "--vin", "40"};

// Returns args with more appended; args is taken by value, so the caller's vector stays as it was.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

}  // namespace

TEST(CircuitCommands, NetlistOfTheStartDesignIsTheGoldenOne) {
    // QUENLOR_SIMULATION_GOLDEN is a build-time directory; the file is read in binary so that line
    // ends are compared byte for byte with the netlist of the default design at a 50 ns delay.
    std::ifstream file(QUENLOR_SIMULATION_GOLDEN "/start_design_50ns.cir", std::ios::binary);
    std::stringstream golden;
    golden << file.rdbuf();
    const TCliRun run = RunCli({"netlist", "--delay", "50"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, golden.str());
}

TEST(CircuitCommands, SimulateAsJsonBesideTheClosedFormAndTheFormulas) {
    const TCliRun run = RunCli(With({"simulate", "--json", "--delay", "250"}, kDesign));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(Lines(run.out).size(), 1u);
    const TJson result = ReadJson(Lines(run.out)[0]);
    EXPECT_EQ(result["design"].source + "\n", RunCli(With({"--json"}, kDesign)).out);
    EXPECT_EQ(result["delay_ns"].source, "250");
    const TJson& state = result["design"]["state"];
    const TJson& ideal = result["ideal"];
    // The "ideal" member repeats values of the design state under other names (I_sense_peak as
    // I_peak, I_led_real as I_avg), and they must be written with identical text.
    EXPECT_EQ(ideal["f_sw"].source, state["f_sw"].source);
    EXPECT_EQ(ideal["I_peak"].source, state["I_sense_peak"].source);
    EXPECT_EQ(ideal["I_avg"].source, state["I_led_real"].source);
    // Discontinuous at 250 ns: the valley is zero, measured against the peak.
    for (const char* key : {"f_sw", "duty", "I_peak", "I_valley", "I_pp", "I_avg"}) {
        const double simulated = std::stod(result["simulated"][key].source);
        const double predicted = std::stod(result["predicted"][key].source);
        // The tolerance is 0.5 % of the predicted value, except for I_valley: its predicted zero
        // would allow no difference at all, so it is scaled by the predicted peak instead, e.g. a
        // 10 A peak allows 0.05 A.
        const double scale = std::string(key) == "I_valley" ? std::stod(result["predicted"]["I_peak"].source) : predicted;
        EXPECT_LE(std::fabs(simulated - predicted), 0.005 * scale) << key;
    }
}

TEST(CircuitCommands, SimulateWaveformAsCsvAndTableForAPerson) {
    const TCliRun csv = RunCli({"simulate", "--csv", "--delay", "50"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<TCsvRow> rows = ReadCsv(csv.out);
    // More than 100 rows means the header plus a real waveform, not a few points.
    ASSERT_GT(rows.size(), 100u);
    EXPECT_EQ(rows[0], (TCsvRow{"t", "i_L", "on"}));
    // last starts at -1 so that a first sample at t = 0 passes; equal times are allowed, only a
    // decrease fails.
    double last = -1;
    for (std::size_t k = 1; k < rows.size(); ++k) {
        const double t = std::stod(rows[k][0]);
        ASSERT_GE(t, last) << "row " << k;
        last = t;
        ASSERT_TRUE(rows[k][2] == "0" || rows[k][2] == "1") << "row " << k;
    }

    // With a comma decimal and a dot thousands separator, the table for a person must show the
    // frequency as 452,64.
    const TCliRun table = RunCli({"simulate", "--decimal-separator", ",", "--thousands-separator", ".", "--delay", "50"});
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_NE(table.out.find("Comparator delay t_d 50 ns"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("switching frequency f_sw  452,64"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("average current I_avg"), std::string::npos);
}

TEST(CircuitCommands, UsageErrorsAndAMissingLibraryGiveOneLine) {
    // Each usage error (negative delay, delay above 10000, a delay that is no number, --json on
    // netlist, both --csv and --json, a missing value) must exit with 2, print nothing on stdout
    // and give one line on stderr.
    const std::vector<std::vector<std::string>> usage{{"simulate", "--delay", "-1"},
                                                      {"simulate", "--delay", "10001"},
                                                      {"netlist", "--delay", "abc"},
                                                      {"netlist", "--json"},
                                                      {"simulate", "--csv", "--json"},
                                                      {"simulate", "--delay"}};
    for (const std::vector<std::string>& args : usage) {
        const TCliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    }
    // Each command's --help output must begin with its usage line.
    for (const char* command : {"netlist", "simulate"})
        EXPECT_EQ(RunCli({command, "--help"}).out.rfind(std::string("Usage:\n  quenlor-cli ") + command, 0), 0u);

    // The variable is set in this process, so the shell that RunCli starts inherits it and the
    // program looks for the library at a path that does not exist; it is unset right after so that
    // later runs use the usual lookup.
    setenv("QUENLOR_NGSPICE_LIBRARY", "/nonexistent/libngspice.so.0", 1);
    const TCliRun missing = RunCli({"simulate"});
    unsetenv("QUENLOR_NGSPICE_LIBRARY");
    // A missing library exits with 1, not the usage status 2, and the message is compared in full.
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err,
              "quenlor-cli simulate: circuit simulation needs ngspice: /nonexistent/libngspice.so.0 not found "
              "(Debian: apt install libngspice0)\n");
}

// --delay beside the design: the "circuit" object after "state", and
// analyse at its one point gives the same values; without --delay the
// output stays the design's alone.
TEST(CircuitCommands, DelayAddsTheCircuitAndAnalyseAgreesAtOnePoint) {
    // The second design gives only --vled and --l, so the default device and values stand for the
    // rest.
    for (const std::vector<std::string>& design : {kDesign, std::vector<std::string>{"--vled", "6.8", "--l", "33"}}) {
        const TCliRun shown = RunCli(With({"--json", "--delay", "120"}, design));
        ASSERT_EQ(shown.status, 0) << shown.err;
        const TJson object = ReadJson(Lines(shown.out).at(0));
        const TJson& circuit = object["circuit"];
        EXPECT_EQ(circuit["delay_ns"].source, "120");
        const TJson plain = ReadJson(Lines(RunCli(With({"--json"}, design)).out).at(0));
        // Without --delay there is no "circuit" member, and the state is the same text with or
        // without it.
        EXPECT_EQ(plain.members.count("circuit"), 0u);
        EXPECT_EQ(object["state"].source, plain["state"].source);

        // Analyse with the same delay and no ranges has one point, so its nominal results must
        // equal the circuit values as written text.
        const TJson analysed = ReadJson(Lines(RunCli(With({"analyse", "--json", "--delay", "120"}, design)).out).at(0));
        const TJson& results = analysed["results"];
        EXPECT_EQ(results["f_sw"]["nominal"].source, circuit["f_sw"].source);
        EXPECT_EQ(results["duty"]["nominal"].source, circuit["duty"].source);
        EXPECT_EQ(results["I_sense_peak"]["nominal"].source, circuit["I_peak"].source);
        EXPECT_EQ(results["I_led_pp"]["nominal"].source, circuit["I_pp"].source);
        EXPECT_EQ(results["I_led_real"]["nominal"].source, circuit["I_avg"].source);
    }
}

// Over a supply range reaching below the headroom limit, the points that
// do not regulate fail the headroom check only: with a delay as without
// one, not "a result that is not a finite number" (the real circuit has no
// steady state there to predict).
TEST(CircuitCommands, DelayLeavesPointsWithoutRegulationToTheHeadroomCheck) {
    // The supply range starts at 4.5 V, far below the 30 V LED voltage, so some points cannot
    // regulate.
    const std::vector<std::string> design{"--device", "ZUZ3203", "--vled", "30", "--iled", "1.5", "--vin", "36",
                                          "--vin-range", "4.5:42"};
    // Runs once without a delay and once with 250 ns; delay.size() in the failure messages tells
    // the two runs apart.
    for (const std::vector<std::string>& delay : {std::vector<std::string>{}, std::vector<std::string>{"--delay", "250"}}) {
        const TCliRun run = RunCli(With(With({"analyse", "--json"}, delay), design));
        ASSERT_EQ(run.status, 0) << run.err;
        const TJson analysed = ReadJson(Lines(run.out).at(0));
        const TJson& checks = analysed["checks"];
        // The same counts are expected in both runs, so adding a delay must not turn headroom
        // failures into non-finite results.
        EXPECT_EQ(checks["headroom"]["count"].source, "3") << delay.size();
        EXPECT_EQ(checks["not_finite"]["count"].source, "0") << delay.size();
        EXPECT_EQ(analysed["operating_points"].source, "2") << delay.size();
    }
}
