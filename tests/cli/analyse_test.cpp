// quenlor-cli analyse: its outputs carry the library's analysis of the
// design that quenlor-cli enters for the same options.

#include <gtest/gtest.h>

#include "tests/cli/cli_runner.h"
#include "tests/cli/csv_reader.h"
#include "tests/cli/json_reader.h"

namespace {

// Shared by the analysis run and the plain --json run, so that the "design" member can be compared
// with what quenlor-cli prints for the same design alone.
const std::vector<std::string> kDesign{"--device", "DUZ3202", "--vled", "20", "--iled", "0.35"};

// Returns args with more appended; args is taken by value, so the caller's vector is left as it
// was.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(Analyse, JsonHoldsTheDesignAndEveryResultAndCheck) {
    const TCliRun run = RunCli(With(With({"analyse", "--json"}, kDesign),
                                    {"--vin-range", "22:40", "--rsense-tol", "1", "--l-tol", "20", "--samples", "1000"}));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(Lines(run.out).size(), 1u);
    const TJson a = ReadJson(Lines(run.out).at(0));
    // The design member's source text plus a newline must equal the whole output of the
    // design-only run, byte for byte.
    EXPECT_EQ(a["design"].source + "\n", RunCli(With({"--json"}, kDesign)).out);
    EXPECT_EQ(a["grid"].source, "5");
    // Here the point count is the grid size cubed: 5 × 5 × 5 = 125.
    EXPECT_EQ(a["points"].source, "125");
    EXPECT_EQ(a["ranges"]["V_in"][0].source, "22");
    EXPECT_EQ(a["ranges"]["V_in"][1].source, "40");
    EXPECT_EQ(a["results"].members.size(), 17u);
    EXPECT_EQ(a["checks"].members.size(), 9u);
    // DUZ3202 takes at most 37 V: 40 V is above it, on a fifth of the grid.
    EXPECT_EQ(a["checks"]["vin_above_max"]["count"].source, "25");
    // "first" names the first failing point, and it lies on the 40 V end of the range.
    EXPECT_EQ(a["checks"]["vin_above_max"]["first"]["V_in"].source, "40");
    // A check that no point fails gives null as its first point.
    EXPECT_EQ(a["checks"]["not_finite"]["first"].kind, TJson::TKind::Null);
    EXPECT_EQ(a["results"]["f_sw"]["max_at"]["V_in"].kind, TJson::TKind::Number);
    EXPECT_EQ(a["sensitivity"]["I_led_real"][0]["quantity"].text, "R_sense");
    EXPECT_EQ(a["monte_carlo"]["samples"].source, "1000");
    EXPECT_EQ(a["monte_carlo"]["percentiles"].members.size(), 5u);
    // The keys in the documented order.
    EXPECT_LT(run.out.find("\"f_sw\":{\"nominal\""), run.out.find("\"efficiency\":{\"nominal\""));
    EXPECT_LT(run.out.find("\"vin_below_min\""), run.out.find("\"not_finite\""));
}

TEST(Analyse, CsvHasARowForEachGridPoint) {
    const TCliRun run = RunCli(With(With({"analyse", "--csv"}, kDesign), {"--vin-range", "22:40", "--grid", "3"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = ReadCsv(run.out);
    // With --grid 3 there is a header and three rows; the header has 7 leading columns, one per
    // result (the 17 of the JSON test) and failed_checks last.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].front(), "V_in");
    EXPECT_EQ(rows[0].back(), "failed_checks");
    EXPECT_EQ(rows[0].size(), 7u + 17u + 1u);
    // The last row is V_in 40, above the device limit, while the first row at 22 V fails nothing,
    // so its last field is empty.
    EXPECT_EQ(rows[3][0], "40");
    EXPECT_NE(rows[3].back().find("vin_above_max"), std::string::npos);
    EXPECT_EQ(rows[1].back(), "");
}

TEST(Analyse, ReportNamesTheFailingCheckInWords) {
    // With no design options the default design is analysed; 12.50 V is the middle of three points
    // from 9 to 16, and the text must match exactly, thousands separator and U+2212 minus
    // included.
    const TCliRun run = RunCli({"analyse", "--vin-range", "9:16", "--l-tol", "60", "--grid", "3"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("f_sw reaches 1,327 kHz at V_in 12.50 V, L \u221260 %: above the 1 MHz maximum of REV3201"),
              std::string::npos)
        << run.out;
    // The report must also state which losses it leaves out.
    EXPECT_NE(run.out.find("switching, gate-drive and core losses are not modelled"), std::string::npos);
}

}  // namespace
