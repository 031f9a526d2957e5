// Bad command lines of the subcommands: one clear line, exit status 2, no output.

#include <gtest/gtest.h>

#include "tests/cli/cli_runner.h"

namespace {

// One command line to reject: args follow the program name, and says must appear somewhere in the
// single error line, not match it whole.
struct TUsageCase {
    std::vector<std::string> args;
    std::string says;  // part of the error line
};

// A valid sweep range from 6 to 20 in steps of 0.5, so cases that test something else still pass
// the range checks.
const std::vector<std::string> kRange{"--from", "6", "--to", "20", "--step", "0.5"};

// Puts the subcommand in front and, when withRange is true, the valid range after the given
// options. For example, Sweep({"--field", "vin"}) gives sweep --field vin --from 6 --to 20 --step
// 0.5. Cases that give their own --from, --to or --step pass false, so theirs are the only ones on
// the line.
std::vector<std::string> Sweep(std::vector<std::string> args, bool withRange = true) {
    args.insert(args.begin(), "sweep");
    if (withRange) args.insert(args.end(), kRange.begin(), kRange.end());
    return args;
}

// Every rejected line must give the same result: status 2, nothing on stdout and exactly one
// stderr line that contains the expected words.
TEST(UsageErrors, GiveOneLineAndExitStatus2) {
    // Some limits can be traced from the args. From 0 to 100000 in steps of 1 gives 100001 values,
    // one above the cap. The --seed value is 2^64, one past the largest 64-bit unsigned integer,
    // so it is refused as a whole number. The value 1e400 is beyond the double range and is
    // refused as not a number, the same as 'inf'.
    const TUsageCase cases[] = {
        {Sweep({"--field", "vin", "--from", "6", "--to", "20", "--step", "0"}, false), "--step must not be 0"},
        {Sweep({"--field", "vin", "--from", "20", "--to", "6", "--step", "0.5"}, false),
         "--step 0.5 goes away from --to 6 (it must be negative)"},
        {Sweep({"--field", "u_inn"}), "unknown field 'u_inn'"},
        {Sweep({"--field", "l", "--from", "0", "--to", "100000", "--step", "1"}, false),
         "the range has 100001 values, more than the 100000"},
        {Sweep({"--field", "vin", "--from", "0", "--to", "1e30", "--step", "1e-10"}, false), "too many decimal places"},
        {Sweep({"--field", "vled", "--from", "0.12345", "--to", "1", "--step", "1"}, false),
         "the value 0.12345 needs more than the 5 characters that u_led takes"},
        {Sweep({"--field", "vin", "--from", "6", "--to", "20"}, false), "option --step is missing"},
        {Sweep({"--from", "6", "--to", "20", "--step", "1"}, false), "option --field is missing"},
        {Sweep({"--field", "vin", "--vin", "12"}), "--vin cannot be given together with --field vin"},
        {Sweep({"--field", "vin", "--from", "abc", "--to", "7", "--step", "1"}, false), "--from 'abc' is not a number"},
        {Sweep({"--field", "vin", "--from", "6", "--to", "inf", "--step", "1"}, false), "--to 'inf' is not a number"},
        {Sweep({"--field", "vin", "--from", "6", "--to", "1e400", "--step", "1"}, false), "is not a number"},
        {Sweep({"--field", "vin", "--script", "-"}), "--script does not go with this subcommand"},
        {Sweep({"--field", "vin", "--colour"}), "unknown option '--colour'"},
        {Sweep({"--field", "vin", "--vled", "123456"}), "longer than the 5 characters that u_led takes"},
        {Sweep({"--field", "vin", "--device", "4"}), "unknown device '4'"},
        {Sweep({"--field"}, false), "option --field needs a value"},
        {Sweep({"--field", "vin", "--csv", "--json"}), "--csv and --json exclude each other"},
        {{"suggest", "--csv", "--json"}, "--csv and --json exclude each other"},
        {{"suggest", "--device", "ZUZ"}, "unknown device 'ZUZ'"},
        {{"suggest", "--csv=yes"}, "option --csv takes no value"},
        {{"suggest", "--iled", "0.5", "--field", "vin"}, "unknown option '--field'"},
        {{"analyse", "--vin-range", "16:9"}, "the V_in range ends below its start"},
        {{"analyse", "--vled-range", "-1:5"}, "the V_led range must lie at or above 0 V"},
        {{"analyse", "--vf-range", "0.5"}, "--vf-range '0.5' is not A:B with two numbers"},
        {{"analyse", "--vin-range", "9:x"}, "--vin-range '9:x' is not A:B with two numbers"},
        {{"analyse", "--rsense-tol", "-1"}, "the R_sense tolerance must be at least 0 % and below 100 %, not -1 %"},
        {{"analyse", "--l-tol", "100"}, "the L tolerance must be at least 0 % and below 100 %"},
        {{"analyse", "--vsense-tol", "abc"}, "--vsense-tol 'abc' is not a number"},
        {{"analyse", "--grid", "1"}, "the grid needs at least 2 values per quantity"},
        {{"analyse", "--grid", "2.5"}, "--grid '2.5' is not a whole number"},
        {{"analyse", "--grid", "11", "--vin-range", "9:16", "--vled-range", "1:2", "--vf-range", "0.3:0.5",
          "--rsense-tol", "1", "--l-tol", "20", "--vsense-tol", "1"},
         "the grid would have more than 10,000,000 points"},
        {{"analyse", "--samples", "10000001"}, "at most 10,000,000 Monte Carlo samples"},
        {{"analyse", "--samples", "-5"}, "--samples '-5' is not a whole number"},
        {{"analyse", "--seed", "18446744073709551616"}, "--seed '18446744073709551616' is not a whole number"},
        {{"analyse", "--dcr", "-0.1"}, "the DCR must be a resistance of 0 \u03a9 or more"},
        {{"analyse", "--current-accuracy", "-1"}, "the current accuracy must be 0 % or more"},
        {{"analyse", "--csv", "--json"}, "--csv and --json exclude each other"},
        {{"analyse", "--vin-rnage", "9:16"}, "unknown option '--vin-rnage'"},
        {{"analyse", "--grid"}, "option --grid needs a value"},
    };
    // Each case starts its own CLI run, so one case's output cannot reach the next.
    for (const TUsageCase& c : cases) {
        const TCliRun run = RunCli(c.args);
        // The printed argument list is added to every failure, so a failing row of the table can
        // be found.
        const std::string what = testing::PrintToString(c.args);
        EXPECT_EQ(run.status, 2) << what;
        EXPECT_EQ(run.out, "") << what;
        // Lines splits stderr, and a count of one means the message is one line, however long it
        // is.
        EXPECT_EQ(Lines(run.err).size(), 1u) << what << ": " << run.err;
        // A substring match, so wording around the expected part, such as a prefix with the
        // program name, does not matter.
        EXPECT_NE(run.err.find(c.says), std::string::npos) << what << ": " << run.err;
    }
}

// Each subcommand's --help must exit with 0 and start stdout with the usage header naming that
// subcommand; the top-level --help must mention all three.
TEST(UsageErrors, HelpOfEachSubcommand) {
    for (const char* command : {"sweep", "suggest", "analyse"}) {
        const TCliRun run = RunCli({command, "--help"});
        EXPECT_EQ(run.status, 0);
        // rfind with start position 0 can only match at the very beginning, so a result of 0 is a
        // prefix check.
        EXPECT_EQ(run.out.rfind(std::string("Usage:\n  quenlor-cli ") + command, 0), 0u) << run.out;
    }
    // No status is checked for the top-level help, only that the three subcommand lines appear in
    // its stdout.
    const TCliRun main = RunCli({"--help"});
    EXPECT_NE(main.out.find("quenlor-cli sweep"), std::string::npos);
    EXPECT_NE(main.out.find("quenlor-cli suggest"), std::string::npos);
    EXPECT_NE(main.out.find("quenlor-cli analyse"), std::string::npos);
}

}  // namespace
