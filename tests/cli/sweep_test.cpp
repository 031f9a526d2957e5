// quenlor-cli sweep against the single-design output of quenlor-cli.

#include <gtest/gtest.h>

#include <charconv>

#include "tests/cli/cli_runner.h"
#include "tests/cli/csv_reader.h"
#include "tests/cli/json_reader.h"
#include "design/session.h"
#include "design/session_script.h"
#include "design/state_fields.h"

namespace {

struct TSweepCase {
    const char* name;
    std::string field;  // the design option swept
    std::string from, to, step;
    std::vector<std::string> options;  // the design options besides the swept one
    std::size_t rows;
};

std::vector<std::string> SweepArgs(const TSweepCase& c, bool json) {
    std::vector<std::string> args{"sweep", "--field", c.field, "--from", c.from, "--to", c.to, "--step", c.step};
    if (json) args.push_back("--json");
    args.insert(args.end(), c.options.begin(), c.options.end());
    return args;
}

void PrintTo(const TSweepCase& c, std::ostream* out) { *out << c.name; }

// The single design of the same options with the swept one set to text.
std::vector<std::string> SingleArgs(const TSweepCase& c, const std::string& text) {
    std::vector<std::string> args = c.options;
    args.insert(args.end(), {"--" + c.field, text});
    return args;
}

class SweepRows : public testing::TestWithParam<TSweepCase> {};

// Ranges that run through the pass's corrections and flags: supply limits
// and headroom, L replaced for f_sw above 1150/1725 kHz and below 15 kHz,
// R_sense replaced, clamps of the exit rules, a decimal comma, and design
// options applied after the swept field.
const TSweepCase kSweeps[] = {
    {"SupplyThroughLimits", "vin", "0", "26", "1.5", {"--device", "REV3201", "--vled", "6.8", "--iled", "0.7"}, 18},
    {"InductanceZuz", "l", "0", "3000", "150", {"--device", "3"}, 21},
    {"LedVoltageWithLaterOptions", "vled", "-2", "45", "2.5",
     {"--device", "DUZ3202", "--iled", "0.5", "--vin", "30", "--l", "10"}, 19},
    {"SenseResistor", "rsense", "0", "0.5", "0.025", {"--iled", "0.9", "--vf", "0"}, 21},
    {"CurrentDecimalComma", "iled", "0", "1.3", "0.1", {"--decimal-separator", ",", "--thousands-separator", ".", "--vin", "15"}, 14},
    {"DiodeDownwards", "vf", "2.5", "-0.5", "-0.25", {"--rsense", "0.3"}, 13},
    // Above 37 V every value ends as 37 V after the first pass, before --l and --vf.
    {"SupplyClampedBeforeLaterOptions", "vin", "34", "45", "0.5", {"--device", "2", "--l", "22", "--vf", "0.4"}, 23},
};

TEST_P(SweepRows, EachJsonRowIsTheSingleDesign) {
    const TSweepCase& c = GetParam();
    const TCliRun sweep = RunCli(SweepArgs(c, true));
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    const std::vector<std::string> lines = Lines(sweep.out);
    ASSERT_EQ(lines.size(), c.rows);
    for (const std::string& line : lines) {
        const TJson row = ReadJson(line);
        const std::string text = row["text"].text;
        const TCliRun single = RunCli(SingleArgs(c, text));
        ASSERT_EQ(single.status, 0) << single.err;
        // The design as printed, byte for byte.
        EXPECT_EQ(row["design"].source + "\n", RunCli([&] {
                      auto args = SingleArgs(c, text);
                      args.insert(args.begin(), "--json");
                      return args;
                  }())
                                                   .out)
            << "text " << text;
    }
}

std::string NumberText(double value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// The CSV cells that a design should give, taken from a session that
// enters it directly.
std::vector<std::string> ExpectedDesignCells(const TSweepCase& c, const std::string& text) {
    const std::vector<std::string> args = SingleArgs(c, text);
    TNumberFormat format;
    for (std::size_t i = 0; i + 1 < args.size(); i += 2)
        if (args[i] == "--decimal-separator") format.decimalSeparator = args[i + 1];
        else if (args[i] == "--thousands-separator") format.thousandsSeparator = args[i + 1];
    TDesignSession session(format);
    const std::vector<std::pair<std::string, TEntryField>> order{
        {"--vled", TEntryField::u_led}, {"--iled", TEntryField::i_led}, {"--rsense", TEntryField::r_sense},
        {"--vin", TEntryField::u_in},   {"--l", TEntryField::Lin},      {"--vf", TEntryField::u_f}};
    for (std::size_t i = 0; i + 1 < args.size(); i += 2)
        if (args[i] == "--device") session.PickDevice(*DeviceByName(args[i + 1]));
    for (const auto& [option, field] : order) {
        for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
            if (args[i] != option) continue;
            session.Paste(field, args[i + 1]);
            session.Leave(field);
        }
    }
    const TDesignState& state = session.State();
    const THeadlessView& view = session.View();
    std::vector<std::string> cells{std::to_string(state.device)};
    for (const TStateField& f : kStateFields) cells.push_back(NumberText(state.*f.member));
    for (TEntryField f : kEntryFields) cells.push_back(view.EntryText(f));
    for (TEntryField f : kEntryFields) cells.emplace_back(ColourName(view.EntryColour(f)));
    for (TResultLabel l : kResultLabels) cells.push_back(view.LabelText(l));
    for (TResultLabel l : kResultLabels) cells.emplace_back(ColourName(view.LabelColour(l)));
    std::string messages;
    for (const std::string& line : view.Messages()) messages += (messages.empty() ? "" : " | ") + line;
    cells.push_back(messages);
    return cells;
}

TEST_P(SweepRows, EachCsvRowHoldsTheDesignsQuantitiesTextsAndLines) {
    const TSweepCase& c = GetParam();
    const TCliRun sweep = RunCli(SweepArgs(c, false));
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    const std::vector<TCsvRow> rows = ReadCsv(sweep.out);
    ASSERT_EQ(rows.size(), c.rows + 1);
    const TCsvRow& header = rows.front();
    ASSERT_EQ(header.size(), 3u + 1 + 25 + 12 + 20 + 1);
    EXPECT_EQ((TCsvRow{header[0], header[1], header[2], header[3], header[4]}),
              (TCsvRow{"value", "text", "committed", "device", "V_in"}));
    EXPECT_EQ(header.back(), "messages");
    for (std::size_t r = 1; r < rows.size(); ++r) {
        ASSERT_EQ(rows[r].size(), header.size()) << "row " << r;
        const std::vector<std::string> design(rows[r].begin() + 3, rows[r].end());
        EXPECT_EQ(design, ExpectedDesignCells(c, rows[r][1])) << "text " << rows[r][1];
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, SweepRows, testing::ValuesIn(kSweeps),
                         [](const testing::TestParamInfo<TSweepCase>& info) { return info.param.name; });

TEST(SweepRowsInBlocks, ComeInOrderAcrossTheBlocksSharedOverCores) {
    // Large sweeps are worked in blocks of 4096 rows per core.
    const TSweepCase c{"Large", "l", "1", "10000", "1", {"--device", "3", "--vin", "30"}, 10000};
    const TCliRun sweep = RunCli(SweepArgs(c, false));
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    const std::vector<TCsvRow> rows = ReadCsv(sweep.out);
    ASSERT_EQ(rows.size(), c.rows + 1);
    for (std::size_t r = 1; r <= c.rows; ++r) ASSERT_EQ(rows[r][1], std::to_string(r));
    for (std::size_t r : {1, 2048, 2049, 4096, 4097, 8192, 8193, 9999, 10000}) {
        const std::vector<std::string> design(rows[r].begin() + 3, rows[r].end());
        EXPECT_EQ(design, ExpectedDesignCells(c, rows[r][1])) << "row " << r;
    }
}

// Values, texts and committed inputs of the rows, checked by hand.
struct TValuesCase {
    std::vector<std::string> args;  // after "sweep"
    std::vector<TCsvRow> firstColumns;  // value, text, committed of each row
};

TEST(SweepValues, ComeExactlyFromTheDecimalRangeAndTheExitRule) {
    const TValuesCase cases[] = {
        // 0.1 + 2 x 0.1 is 0.30000000000000004 in binary; the range is decimal.
        {{"--field", "rsense", "--from", "0.1", "--to", "0.3", "--step", "0.1"},
         {{"0.1", "0.1", "0.1"}, {"0.2", "0.2", "0.2"}, {"0.3", "0.3", "0.3"}}},
        // No drift after ten steps; the exit rule keeps three decimals.
        {{"--field", "iled", "--from", "0.6125", "--to", "0.7", "--step", "0.0125"},
         // i_led takes five characters: 0.6125 is pasted as .6125. Halves
         // go up, doubles just below a half (0.6375, 0.6625) go down.
         {{"0.6125", ".6125", "0.613"}, {"0.625", "0.625", "0.625"}, {"0.6375", ".6375", "0.637"},
          {"0.65", "0.65", "0.65"}, {"0.6625", ".6625", "0.662"}, {"0.675", "0.675", "0.675"},
          {"0.6875", ".6875", "0.688"}, {"0.7", "0.7", "0.7"}}},
        // A downward step; the end 6 is not on a step and stays out.
        {{"--field", "vin", "--from", "8", "--to", "6", "--step", "-0.75"},
         {{"8", "8", "8"}, {"7.25", "7.25", "7.25"}, {"6.5", "6.5", "6.5"}}},
        {{"--field", "Lin", "--from", "1e3", "--to", "2E3", "--step", "500"},
         {{"1000", "1000", "1000"}, {"1500", "1500", "1500"}, {"2000", "2000", "2000"}}},
        // Texts with the decimal separator of the window; numbers with ".".
        {{"--field", "u_in", "--from", "6", "--to", "7", "--step", "0.5", "--decimal-separator", ",",
          "--thousands-separator", "."},
         {{"6", "6", "6"}, {"6.5", "6,5", "6.5"}, {"7", "7", "7"}}},
        // 0.0005 needs six characters as 0.0005; i_led takes five. The exit
        // rule raises it to 0.001; u_led limits to V_in_max, u_f replaces above 2.
        {{"--field", "iled", "--from", "0.0005", "--to", "0.0005", "--step", "1"}, {{"5e-04", "5e-4", "0.001"}}},
        {{"--field", "vled", "--from", "-1", "--to", "25", "--step", "26"}, {{"-1", "-1", "0"}, {"25", "25", "20"}}},
        {{"--field", "vf", "--from", "2", "--to", "2.01", "--step", "0.01"}, {{"2", "2", "2"}, {"2.01", "2.01", "0.7"}}},
    };
    for (const TValuesCase& c : cases) {
        std::vector<std::string> args{"sweep"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const TCliRun run = RunCli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<TCsvRow> rows = ReadCsv(run.out);
        std::vector<TCsvRow> got;
        for (std::size_t r = 1; r < rows.size(); ++r) got.push_back({rows[r][0], rows[r][1], rows[r][2]});
        EXPECT_EQ(got, c.firstColumns) << testing::PrintToString(c.args);
    }
}

TEST(SweepValues, RowsOfTheSameDesignRepeatItExactly) {
    // Values that the exit rule rounds to the same text give the same design.
    const TCliRun run = RunCli({"sweep", "--field", "vin", "--from", "12", "--to", "12.005", "--step", "0.001"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<TCsvRow> rows = ReadCsv(run.out);
    ASSERT_EQ(rows.size(), 7u);
    const TCsvRow tail(rows[1].begin() + 2, rows[1].end());
    EXPECT_EQ(rows[1][2], "12");
    for (std::size_t r = 2; r <= 5; ++r) EXPECT_EQ(TCsvRow(rows[r].begin() + 2, rows[r].end()), tail) << r;
    EXPECT_EQ(rows[6][2], "12.01");  // the double of 12.005 lies above the half
}

}  // namespace
