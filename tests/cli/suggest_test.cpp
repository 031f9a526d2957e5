// quenlor-cli suggest: genuine standard values around the design's targets,
// each entered exactly as the single-design output of quenlor-cli shows it.

#include <gtest/gtest.h>

#include "tests/cli/cli_runner.h"
#include "tests/cli/csv_reader.h"
#include "tests/cli/json_reader.h"

namespace {

// field is r_sense or Lin, series holds the E-series names joined by spaces, positions holds the
// position notes joined by ", ", and the three flags match the JSON booleans.
struct TExpectedCandidate {
    std::string field, text, series, positions;
    bool enterable, corrected, flagged;
};

// Each enterable candidate's design equals `quenlor-cli --json` with the
// same options and the candidate's text for --rsense or --l.
void ExpectCandidates(const std::vector<std::string>& options, const std::vector<TExpectedCandidate>& expected) {
    std::vector<std::string> args{"suggest", "--json"};
    args.insert(args.end(), options.begin(), options.end());
    const TCliRun run = RunCli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const TJson result = ReadJson(Lines(run.out).at(0));
    const std::vector<TJson>& candidates = result["candidates"].items;
    // The count is asserted before the loop, so candidates[i] below is always in range.
    ASSERT_EQ(candidates.size(), expected.size()) << run.out;

    std::vector<std::string> single{"--json"};
    single.insert(single.end(), options.begin(), options.end());
    // suggest must embed the design exactly as a plain --json run with the same options prints it,
    // byte for byte including the newline.
    EXPECT_EQ(result["design"].source + "\n", RunCli(single).out);

    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TJson& c = candidates[i];
        const TExpectedCandidate& e = expected[i];
        std::string series, positions;
        // For example ["E6","E12"] becomes "E6 E12", the form the expected tables use.
        for (const TJson& s : c["series"].items) series += (series.empty() ? "" : " ") + s.text;
        for (const TJson& p : c["position"].items) positions += (positions.empty() ? "" : ", ") + p.text;
        EXPECT_EQ((std::vector<std::string>{c["field"].text, c["text"].text, series, positions}),
                  (std::vector<std::string>{e.field, e.text, e.series, e.positions}));
        // The booleans are compared through their source text, so only a literal true or false can
        // match.
        EXPECT_EQ(c["enterable"].source, e.enterable ? "true" : "false") << e.text;
        EXPECT_EQ(c["corrected"].source, e.corrected ? "true" : "false") << e.text;
        EXPECT_EQ(c["flagged"].source, e.flagged ? "true" : "false") << e.text;
        // A candidate the field cannot take carries a null design and has no single run to compare
        // against.
        if (!e.enterable) {
            EXPECT_EQ(c["design"].kind, TJson::TKind::Null);
            continue;
        }
        std::vector<std::string> entered = single;
        // The candidate goes after the other options, for example "--rsense 0.287".
        entered.insert(entered.end(), {e.field == "r_sense" ? "--rsense" : "--l", e.text});
        EXPECT_EQ(c["design"].source + "\n", RunCli(entered).out) << e.text;
    }
}

// The resistors come in ascending order, E24 on the outside and E96 closer to the target, followed
// by the inductors.
TEST(Suggest, StartDesignGivesTheNeighboursOfItsTargets) {
    // R_sense_calc 0.282143: E24 0.27 | 0.30, E96 0.280 | 0.287. L_min 23.690
    // and, with R_sense 0.28, the 1 MHz inductance 23.51: E12 27, E6 33.
    ExpectCandidates({}, {
        {"r_sense", "0.27", "E24", "below R_sense_calc", true, false, false},
        {"r_sense", "0.28", "E96", "below R_sense_calc", true, false, false},
        {"r_sense", "0.287", "E96", "above R_sense_calc", true, false, false},
        {"r_sense", "0.3", "E24", "above R_sense_calc", true, false, false},
        {"Lin", "27", "E12", "at or above L_min, at or above L for f_max", true, false, false},
        {"Lin", "33", "E6", "at or above L_min, at or above L for f_max", true, false, false},
    });
}

// Unlike the start design, 27 µH lacks "at or above L for f_max" because it lies below 27.20 µH,
// and 33 µH now also counts as E12.
TEST(Suggest, FlagsAnInductorThatPutsTheFrequencyAboveTheLimit) {
    // R_sense 0.324 (ratio 1.148, kept) needs 27.20 µH for 1 MHz: 27 µH
    // gives 1,008 kHz, which the pass flags.
    ExpectCandidates({"--rsense", "0.324"}, {
        {"r_sense", "0.27", "E24", "below R_sense_calc", true, false, false},
        {"r_sense", "0.28", "E96", "below R_sense_calc", true, false, false},
        {"r_sense", "0.287", "E96", "above R_sense_calc", true, false, false},
        {"r_sense", "0.3", "E24", "above R_sense_calc", true, false, false},
        {"Lin", "27", "E12", "at or above L_min", true, false, true},
        {"Lin", "33", "E6 E12", "at or above L_min, at or above L for f_max", true, false, false},
    });
}

// For the two E24 values, corrected is true because the field turns them into 0.004; the E96
// values cannot be entered, so all their marks are false.
TEST(Suggest, MarksValuesTheFieldRoundsOrCannotTake) {
    // 60 A on ZUZ3203: I_led 50, R_sense_calc 0.00389. r_sense keeps three
    // decimals, so 0.0036 and 0.0039 end as 0.004; the E96 values need six
    // characters. Every design flags 1,539 kHz (L 0.210).
    ExpectCandidates({"--device", "ZUZ3203", "--iled", "60"}, {
        {"r_sense", ".0036", "E24", "below R_sense_calc", true, true, true},
        {"r_sense", ".00383", "E96", "below R_sense_calc", false, false, false},
        {"r_sense", ".0039", "E24", "above R_sense_calc", true, true, true},
        {"r_sense", ".00392", "E96", "above R_sense_calc", false, false, false},
        {"Lin", "0.22", "E6 E12", "at or above L_min, at or above L for f_max", true, false, false},
    });
}

TEST(Suggest, TableForAPersonAndCsvForMachines) {
    const TCliRun table = RunCli({"suggest", "--rsense", "0.324"});
    ASSERT_EQ(table.status, 0) << table.err;
    const std::vector<std::string> lines = Lines(table.out);
    // With no design options, the table's first line names the default device and the 47 µH
    // inductance.
    EXPECT_EQ(lines.at(0), "Design: REV3201, sense resistor R_sense 0.324 \u03a9, inductance L 47.000 \u00b5H");
    EXPECT_EQ(lines.at(1), "  calculated R_sense_calc 0.2821 \u03a9, minimum inductance L_min 23.69 \u00b5H, L for "
                           "f_max (1,000 kHz) 27.20 \u00b5H");
    bool sawFlagged = false;
    for (const std::string& line : lines) {
        // Only the 27 µH row starts with two spaces and "27 "; its columns are checked against the
        // fixed layout.
        if (line.rfind("  27 ", 0) != 0) continue;
        sawFlagged = true;
        EXPECT_NE(line.find("27.000      0.610 A                 0.664 A                    1,008 kHz                 "
                            "61 %             flagged"),
                  std::string::npos)
            << line;
    }
    // Without this check a missing 27 µH row would let the loop pass without testing anything.
    EXPECT_TRUE(sawFlagged) << table.out;
    EXPECT_EQ(lines.back(), "  L 27 \u00b5H: \u201cf_riv320o must be < 1MHz (+15% is accepted for testing!)\u201d; "
                            "inductance L marked as replaced or to be checked; switching frequency f_sw marked as "
                            "replaced or to be checked");

    // The rows should match the five candidates of the ZUZ3203 test above, plus one header row.
    const TCliRun csv = RunCli({"suggest", "--csv", "--device", "3", "--iled", "60"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<TCsvRow> rows = ReadCsv(csv.out);
    ASSERT_EQ(rows.size(), 6u);
    for (const TCsvRow& row : rows) EXPECT_EQ(row.size(), rows.front().size());
    // For .0036, the cells by index show enterable true, the rounded 0.004, corrected and flagged.
    // For .00383, enterable false leaves the design cells empty.
    EXPECT_EQ((TCsvRow{rows[1][0], rows[1][2], rows[1][5], rows[1][6], rows[1][7], rows[1][8]}),
              (TCsvRow{"r_sense", ".0036", "true", "0.004", "true", "true"}));
    EXPECT_EQ((TCsvRow{rows[2][2], rows[2][5], rows[2][6], rows[2][10]}), (TCsvRow{".00383", "false", "", ""}));
}

// With analysis options each candidate is judged over the ranges: its
// counts are those of analyse with the part in the design.
TEST(Suggest, OverTheRangesIsTheAnalysisWithThePart) {
    // The design and the ranges are kept apart so that the same lists go into suggest and into
    // each analyse run.
    const std::vector<std::string> design{"--device", "REV3201", "--vled", "6.8", "--iled", "0.7"};
    const std::vector<std::string> ranges{"--vin-range", "6:20", "--rsense-tol", "1", "--l-tol", "20", "--grid", "4"};
    std::vector<std::string> args{"suggest", "--json"};
    args.insert(args.end(), design.begin(), design.end());
    args.insert(args.end(), ranges.begin(), ranges.end());
    const TCliRun run = RunCli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const TJson suggest = ReadJson(Lines(run.out).at(0));
    int judged = 0;
    for (const TJson& c : suggest["candidates"].items) {
        // Only enterable candidates have a design to analyse.
        if (c["enterable"].source != "true") continue;
        std::vector<std::string> analyse{"analyse", "--json"};
        analyse.insert(analyse.end(), design.begin(), design.end());
        analyse.insert(analyse.end(), ranges.begin(), ranges.end());
        analyse.insert(analyse.end(), {c["field"].text == "r_sense" ? "--rsense" : "--l", c["text"].text});
        const TJson a = ReadJson(Lines(RunCli(analyse).out).at(0));
        const TJson& o = c["over_ranges"];
        // Comparing source text makes the counts equal byte for byte, not only numerically.
        EXPECT_EQ(o["points"].source, a["points"].source);
        EXPECT_EQ(o["operating_points"].source, a["operating_points"].source);
        // suggest gives each check as a bare count, while analyse wraps it in an object with a
        // count member.
        for (const char* check : {"vin_below_min", "vin_above_max", "headroom", "f_above_max", "f_above_test_limit",
                                  "f_below_20k", "f_below_15k", "current_accuracy", "not_finite"})
            EXPECT_EQ(o["checks"][check].source, a["checks"][check]["count"].source) << check;
        // One point can fail several checks, so the failing points are bounded by the total points
        // rather than by the sum of the check counts.
        EXPECT_LE(std::stoull(o["failing_points"].source), std::stoull(o["points"].source));
        ++judged;
    }
    // At least five candidates must be judged, so the loop cannot pass by skipping nearly all of
    // them.
    EXPECT_GT(judged, 4);
    // Without analysis options the output has no such object.
    EXPECT_EQ(RunCli({"suggest", "--json"}).out.find("over_ranges"), std::string::npos);
}

}  // namespace
