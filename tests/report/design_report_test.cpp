// The design analysis as the window and the reports show it: the plots'
// values and their words, the settings as typed, and the Markdown.

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/design_input.h"
#include "report/design_report.h"
#include "tests/analysis/entered_design.h"
#include "report/setting_texts.h"
#include "analysis/design_analysis.h"
#include "report/analysis_plots.h"
#include "report/markdown.h"
#include "analysis/analyse.h"

namespace {

// The settings the window starts from: the device's supply range, R_sense ±1 %, L ±20 %.
TAnalysisSettings WindowLikeSettings(const TDesignState& s) {
    TAnalysisSettings settings;
    settings.vinRange = TRange{ProfileOf(s.device).V_in_min, ProfileOf(s.device).V_in_max};
    settings.rsenseTolerance = 1;
    settings.inductanceTolerance = 20;
    return settings;
}

std::shared_ptr<const TDesignAnalysis> AnalysisOf(const TDesignState& s, const TAnalysisSettings& settings) {
    TDesignInput input;
    input.device = s.device;
    return std::make_shared<const TDesignAnalysis>(*AnalyseDesign(s, input, settings));
}

// The band at each supply voltage is what the worst case gives with V_in
// held there; the nominal curve is the pass's design where V_in is the
// pass's, and absent below the headroom limit.
TEST(SupplySweep, BandIsTheWorstCaseAtEachSupply) {
    const TDesignState s = Design(std::nullopt);
    const TAnalysisSettings settings = WindowLikeSettings(s);
    const TSupplySweep sweep = AnalysisOf(s, settings)->supply;
    ASSERT_EQ(sweep.points.size(), 201u);
    ASSERT_EQ(sweep.band.size(), 201u);
    EXPECT_EQ(sweep.points.front().V_in, 6.0);
    EXPECT_EQ(sweep.points.back().V_in, 20.0);
    EXPECT_FALSE(sweep.points.front().operating);
    EXPECT_TRUE(std::isnan(sweep.points.front().f_sw));
    EXPECT_TRUE(std::isnan(sweep.band.front().low));
    EXPECT_NEAR(sweep.headroomLimit, 7.725, 1e-12);
    for (std::size_t k : {0u, 85u, 200u}) {
        TAnalysisSettings held = settings;
        held.vinRange = TRange{sweep.points[k].V_in, sweep.points[k].V_in};
        const TAnalysis a = *Analyse(s, held);
        const TResultSummary& current = a.results[IndexOf(TResultId::I_led_real)];
        if (!current.min) {
            EXPECT_TRUE(std::isnan(sweep.band[k].low));
            continue;
        }
        EXPECT_EQ(sweep.band[k].low, current.min->value);
        EXPECT_EQ(sweep.band[k].high, current.max->value);
    }
    EXPECT_EQ(sweep.f_max, 1000);
    EXPECT_EQ(sweep.testLimit, 1150);
    EXPECT_DOUBLE_EQ(sweep.bandLow, 0.665);
    EXPECT_DOUBLE_EQ(sweep.bandHigh, 0.735);
}

// A grid too large for the band at every step: the analysis gathers it in
// its own walk at its V_in values, with the same values.
TEST(SupplySweep, LargeGridsGatherTheBandInTheWalk) {
    const TDesignState s = Design(std::nullopt);
    TAnalysisSettings settings = WindowLikeSettings(s);
    settings.vledRange = TRange{6, 7};
    settings.vfRange = TRange{0.4, 0.7};
    settings.gridSize = 8;  // 8^5 points; 8^4 others at each of 201 steps would cost 25 times the grid
    ASSERT_FALSE(BandAtEveryStep(s, settings));
    const TSupplySweep sweep = AnalysisOf(s, settings)->supply;
    ASSERT_EQ(sweep.band.size(), 8u);
    TAnalysisSettings held = settings;
    held.vinRange = TRange{sweep.band[5].V_in, sweep.band[5].V_in};
    const TAnalysis a = *Analyse(s, held);
    EXPECT_EQ(sweep.band[5].low, a.results[IndexOf(TResultId::I_led_real)].min->value);
    EXPECT_EQ(sweep.band[5].high, a.results[IndexOf(TResultId::I_led_real)].max->value);
}

// Where f_sw crosses f_max and the test limit, in words; a small L puts
// the upper end of the supply range above both.
TEST(SupplySweep, WordsNameWhereALimitIsCrossed) {
    const TDesignState s = Design(1, {{"l", "33"}});
    const auto run = AnalysisOf(s, WindowLikeSettings(s));
    const std::string words = AnalysisPlot(TPlotId::SwitchingFrequency, *run, {})->words;
    EXPECT_NE(words.find("Over V_in 6.00 V to 20.00 V."), std::string::npos) << words;
    EXPECT_NE(words.find("Below 7.72 V the converter does not regulate"), std::string::npos) << words;
    EXPECT_NE(words.find("Above f_max 1,000 kHz for V_in "), std::string::npos) << words;
    EXPECT_NE(words.find(" to 20.00 V."), std::string::npos) << words;
    // The crossing lies where the sweep first exceeds f_max.
    std::size_t first = 0;
    while (!(run->supply.points[first].f_sw > 1000)) ++first;
    EXPECT_NE(words.find("for V_in " + FormatNumber(run->supply.points[first].V_in, TMask::Fixed2, {}) + " V to"),
              std::string::npos);
    const TDesignState calm = Design(std::nullopt);
    EXPECT_NE(AnalysisPlot(TPlotId::SwitchingFrequency, *AnalysisOf(calm, WindowLikeSettings(calm)), {})->words.find(
                  "Never above f_max"),
              std::string::npos);
}

TEST(SettingTexts, DefaultsReadBackAsTheWindowDefaults) {
    const TDesignState s = Design(3);
    const TNumberFormat comma{",", "."};
    const TSettingsRead read = ReadSettingTexts(DefaultSettingTexts(WindowLikeSettings(s), comma), WindowLikeSettings(s), s, comma);
    ASSERT_TRUE(read.settings) << read.problem;
    EXPECT_EQ(read.settings->vinRange->low, 4.5);
    EXPECT_EQ(read.settings->vinRange->high, 42);
    EXPECT_FALSE(read.settings->vledRange);
    EXPECT_EQ(read.settings->inductanceTolerance, 20);
    EXPECT_EQ(SettingPlaceholder(TSettingField::VinFrom, WindowLikeSettings(s), comma), "4,50");
}

TEST(SettingTexts, ProblemsAreSentences) {
    const TDesignState s = Design(std::nullopt);
    const TNumberFormat stop;
    struct TCase {
        TSettingField field;
        const char* text;
        const char* problem;
    };
    const TCase cases[] = {
        {TSettingField::VinTo, "5", "the V_in range ends below its start"},
        {TSettingField::LTolerance, "abc", "L tolerance \u00b1 'abc' is not a number"},
        {TSettingField::LTolerance, "100", "the L tolerance must be at least 0 % and below 100 %, not 100 %"},
        {TSettingField::Grid, "2.5", "grid '2.5' is not a whole number"},
        {TSettingField::Grid, "1", "the grid needs at least 2 values per quantity"},
        {TSettingField::VinFrom, "7,5", "V_in from '7,5' is not a number"},
        {TSettingField::Delay, "-5", "the comparator delay must be from 0 to 10,000 ns"},
        {TSettingField::Dcr, "-1", "the DCR must be a resistance of 0 \u03a9 or more"},
    };
    for (const TCase& c : cases) {
        TSettingTexts texts = DefaultSettingTexts(WindowLikeSettings(s), stop);
        texts[IndexOf(c.field)] = c.text;
        const TSettingsRead read = ReadSettingTexts(texts, WindowLikeSettings(s), s, stop);
        EXPECT_FALSE(read.settings) << c.text;
        EXPECT_EQ(read.problem, c.problem);
        EXPECT_EQ(read.field, c.field) << c.text;  // the window marks that field
    }
}

// One end of a range given: the other is the default shown in its field.
TEST(SettingTexts, OneEndTakesTheOtherFromItsDefault) {
    const TDesignState s = Design(std::nullopt);
    const TAnalysisSettings defaults = WindowLikeSettings(s);
    TSettingTexts texts = DefaultSettingTexts(defaults, {});
    texts[IndexOf(TSettingField::VinFrom)] = "9";
    texts[IndexOf(TSettingField::VledTo)] = "7.5";
    const TSettingsRead read = ReadSettingTexts(texts, defaults, s, {});
    ASSERT_TRUE(read.settings) << read.problem;
    EXPECT_EQ(read.settings->vinRange->low, 9);
    EXPECT_EQ(read.settings->vinRange->high, 20);
    EXPECT_EQ(read.settings->vledRange->low, 6.8);
    EXPECT_EQ(read.settings->vledRange->high, 7.5);
    EXPECT_FALSE(read.settings->vfRange);
}

TEST(SettingTexts, MarginsReadBackAndRefuseFactorsBelowOne) {
    const TNumberFormat comma{",", "."};
    TMarginTexts texts = MarginTexts(TRatingMargins{}, comma);
    EXPECT_EQ(texts[1], "1,2");
    EXPECT_EQ(ReadMarginTexts(texts, comma).margins, TRatingMargins{});
    texts[2] = "0,9";
    const TMarginsRead read = ReadMarginTexts(texts, comma);
    EXPECT_FALSE(read.margins);
    EXPECT_EQ(read.problem, "the diode reverse voltage margin must be a factor of 1 or more");
    EXPECT_EQ(read.field, TMarginField::DiodeVoltage);
}

// 0 ns is the ideal model; any other delay takes the circuit prediction.
TEST(SettingTexts, ComparatorDelayZeroIsIdeal) {
    const TDesignState s = Design(std::nullopt);
    TSettingTexts texts = DefaultSettingTexts(WindowLikeSettings(s), {});
    EXPECT_EQ(texts[IndexOf(TSettingField::Delay)], "0");
    EXPECT_FALSE(ReadSettingTexts(texts, WindowLikeSettings(s), s, {}).settings->delayNs);
    texts[IndexOf(TSettingField::Delay)] = "50";
    EXPECT_EQ(ReadSettingTexts(texts, WindowLikeSettings(s), s, {}).settings->delayNs, 50.0);
}

// Markdown renders as written: table pipes and emphasis characters are
// escaped, V_in stays readable, highlighted rows are marked.
TEST(Report, MarkdownEscapesAndMarks) {
    TReport report{"a *b*", {"x_"}, {{"c", {TableBlock({"t", {"x", "y"}, {{"V_in", "1|2"}, {"_z_", "<3>"}}, {false, true}}),
                                         LinesBlock({"- [x]"}), CommandBlock("q --a '`'")}}}};
    EXPECT_EQ(MarkdownOf(report), "# a \\*b\\*\n"
                                  "\nx\\_\n"
                                  "\n## c\n"
                                  "\n**t**\n\n"
                                  "| x | y |\n| --- | --- |\n"
                                  "| V_in | 1\\|2 |\n"
                                  "| **!** \\_z\\_ | \\<3> |\n"
                                  "\n- - \\[x\\]\n"
                                  "\n```sh\nq --a '`'\n```\n");
}

}  // namespace
