// The design report as a model: its sections in order for one design
// checked by hand, and what each renders.

#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/design_analysis.h"
#include "report/design_report.h"
#include "report/markdown.h"
#include "report/plain_text.h"
#include "tests/analysis/entered_design.h"

namespace {

std::vector<std::string> Headings(const TReport& report) {
    std::vector<std::string> out;
    for (const TReportSection& s : report.sections) out.push_back(s.heading);
    return out;
}

const TReportTable* FindTable(const TReport& report, const std::string& name) {
    for (const TReportSection& s : report.sections)
        for (const TReportBlock& b : s.blocks)
            if (b.kind == TReportBlock::TKind::Table && b.table.name == name) return &b.table;
    return nullptr;
}

const std::vector<std::string>* FindRow(const TReportTable& table, const std::string& header) {
    for (const auto& row : table.rows)
        if (row.front() == header) return &row;
    return nullptr;
}

// The start design (REV3201, 12 V, 6.8 V, 0.6 V, 0.7 A, 0.28 Ω, 47 µH)
// over 9 to 16 V with R_sense ±1 % and L ±20 %, 100 Monte Carlo samples.
struct TStartDesignReport : ::testing::Test {
    TReportRequest request;
    TReport report;

    TStartDesignReport() {
        TDesignInput input;
        input.values[*DesignOptionByName("vin")] = "12";
        const TDesignSession entered = EnterDesign(input);
        TAnalysisSettings settings;
        settings.vinRange = TRange{9, 16};
        settings.rsenseTolerance = 1;
        settings.inductanceTolerance = 20;
        settings.samples = 100;
        request.design = SnapshotOf(entered.View(), entered.State().device);
        request.analysis =
            std::make_shared<const TDesignAnalysis>(*AnalyseDesign(entered.State(), input, settings));
        request.title = "Lamp 3";
        request.date = "2026-12-15";
        request.program = "quenlor-cli 9.9.9";
        request.command = "quenlor-cli analyse --json --vin 12";
        report = DesignReport(request);
    }
};

TEST_F(TStartDesignReport, SectionsInTheirOrder) {
    EXPECT_EQ(report.title, "LED driver design report");
    EXPECT_EQ(report.titleLines,
              (std::vector<std::string>{"Lamp 3", "Device: REV3201", "Date: 2026-12-15", "Program: quenlor-cli 9.9.9"}));
    // The pass corrected nothing: no section of corrections, and never the start prompt.
    EXPECT_EQ(Headings(report), (std::vector<std::string>{"Circuit", "Design", "Operating points", "Bill of materials",
                                                          "Worst case", "Waveform", "To recompute"}));
    EXPECT_EQ(PlainTextOf(report).find("TAB"), std::string::npos);
}

// The operating points: at 9 V, V_on = 9 − 0.1975 − 6.8 − 0.21 = 1.7925 V
// and V_off = 7.5975 V, so duty = 100 × 7.5975 / 9.39 = 80.91 % and f_sw =
// 1.7925 × 7597.5 × 0.28 / (47 × 0.035 × 9.39) = 246.9 kHz; at 16 V,
// duty = 100 × 7.5975 / 16.39 = 46.35 %.
TEST_F(TStartDesignReport, OperatingPointsAtTheEndsOfTheRange) {
    const TReportTable* t = FindTable(report, "Operating points");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->columns, (std::vector<std::string>{"result", "V_in minimum 9.00 V", "V_in design 12.00 V",
                                                    "V_in maximum 16.00 V"}));
    EXPECT_EQ(*FindRow(*t, "duty cycle duty"), (std::vector<std::string>{"duty cycle duty", "80.91 %", "61.32 %", "46.35 %"}));
    EXPECT_EQ((*FindRow(*t, "switching frequency f_sw"))[1], "246.9 kHz");
}

// Ratings with the common margins: the worst P_sense is at R_sense −1 %
// (0.2772 Ω): I_rms² × R = (0.7125² + 0.1263²/12) × 0.2772 = 0.1411 W, so
// 2 × 0.1411 = 0.2822 W rounds up to 0.5 W; the diode takes 1.25 × 16 V =
// 20 V; the inductor 1.2 × the worst peak 0.215 / 0.2772 = 0.7756 A.
TEST_F(TStartDesignReport, BillOfMaterialsRatesTheWorstCase) {
    const TReportTable* t = FindTable(report, "Bill of materials");
    ASSERT_TRUE(t);
    const auto& resistor = *FindRow(*t, "sense resistor R_sense");
    EXPECT_EQ(resistor[1], "0.280 \u03a9");
    EXPECT_EQ(resistor[2], "\u00b11 %");
    EXPECT_EQ(resistor[3], "E96");
    EXPECT_EQ(resistor[4], "power \u2265 0.5 W");
    EXPECT_EQ(resistor[5], "2 \u00d7 the worst P_sense 0.1411 W");
    const auto& inductor = *FindRow(*t, "inductor L");
    EXPECT_EQ(inductor[3], "E6, E12");
    EXPECT_EQ(inductor[4].rfind("saturation current \u2265 0.9307 A, RMS current \u2265 ", 0), 0u) << inductor[4];
    EXPECT_EQ((*FindRow(*t, "Schottky diode"))[4].rfind("reverse voltage \u2265 20 V, average forward current \u2265 ", 0), 0u);
    EXPECT_TRUE(FindRow(*t, "LED string"));
    EXPECT_EQ((*FindRow(*t, "LED driver"))[1], "REV3201");
}

TEST_F(TStartDesignReport, WorstCaseHoldsMonteCarloAndThePlots) {
    const TReportSection& worst = *std::find_if(report.sections.begin(), report.sections.end(),
                                                [](const TReportSection& s) { return s.heading == "Worst case"; });
    std::vector<std::string> plots;
    bool monteCarlo = false;
    for (const TReportBlock& b : worst.blocks) {
        if (b.kind == TReportBlock::TKind::Plot) plots.push_back(b.plot->title);
        if (b.kind == TReportBlock::TKind::Table && b.table.name.rfind("Monte Carlo: 100 samples", 0) == 0) monteCarlo = true;
    }
    EXPECT_TRUE(monteCarlo);
    EXPECT_EQ(plots.size(), 7u);
    const std::string markdown = MarkdownOf(report);
    EXPECT_NE(markdown.find("```sh\nquenlor-cli analyse --json --vin 12\n```"), std::string::npos);
    EXPECT_NE(markdown.find("## Waveform"), std::string::npos);
}

// A design the pass corrected: its messages open the report, under a
// heading that says the analysis is of the corrected design. (L 2 µH after
// V_in 25 V: the last pass replaces L for 1.15 MHz.)
TEST(DesignReport, CorrectionsComeFirst) {
    TDesignInput input;
    input.values[*DesignOptionByName("vin")] = "25";
    input.values[*DesignOptionByName("l")] = "2";
    const TDesignSession entered = EnterDesign(input);
    TReportRequest request;
    request.design = SnapshotOf(entered.View(), entered.State().device);
    request.analysis = std::make_shared<const TDesignAnalysis>(*AnalyseDesign(entered.State(), input, {}));
    const TReport report = DesignReport(request);
    ASSERT_FALSE(report.sections.empty());
    EXPECT_EQ(report.sections.front().heading, "The analysis is of the corrected design");
    const std::string text = PlainTextOf(report);
    EXPECT_LT(text.find("Inductance calculated for 1.15MHz used."), text.find("\nCircuit\n"));
}

}  // namespace
