// The design analysis against the pass, hand-checked values and a plain
// re-computation of the grid and the Monte Carlo run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <atomic>
#include <functional>
#include <random>

#include "analysis/design_input.h"
#include "tests/analysis/entered_design.h"
#include "analysis/grid.h"
#include "analysis/point_model.h"
#include "analysis/analyse.h"

namespace {

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

double Result(const TAnalysis& a, TResultId r) { return a.results[IndexOf(r)].nominal; }

// The nominal point is the pass's own design: its results bit for bit.
TEST(WorstCase, NominalPointIsThePassResult) {
    const TDesignState designs[] = {
        Design(std::nullopt),
        Design(3, {{"iled", "60"}}),
        Design(1, {{"l", "5"}}),
        Design(2, {{"vled", "36.8"}, {"vin", "30"}}),
        Design(1, {{"l", "2000"}}),
    };
    for (const TDesignState& s : designs) {
        const TAnalysis a = *Analyse(s, TAnalysisSettings{});
        EXPECT_EQ(a.points, 1u);
        const std::pair<TResultId, double> pass[] = {
            {TResultId::f_sw, s.f_sw}, {TResultId::T_sw, s.T_sw}, {TResultId::duty, s.duty},
            {TResultId::I_led_pp, s.I_led_pp}, {TResultId::I_sense_peak, s.I_sense_peak},
            {TResultId::I_led_real, s.I_led_real}, {TResultId::T_r, s.T_r}, {TResultId::T_f, s.T_f}};
        for (const auto& [result, value] : pass)
            EXPECT_TRUE(SameBits(Result(a, result), value)) << ResultName(result) << " of device " << s.device;
    }
}

// f_sw over V_led peaks where V_on equals V_off, at V_led 5.3975 V for the
// start design: on the grid 0, 1, ..., 12 V that is the interior point 5 V,
// f_sw = 6.5925 × 5797.5 × 0.28 / (47 × 0.035 × 12.39) = 525.06 kHz.
TEST(WorstCase, FindsTheInteriorMaximumOnTheGrid) {
    TAnalysisSettings settings;
    settings.vledRange = TRange{0, 12};
    settings.gridSize = 13;
    const TAnalysis a = *Analyse(Design(std::nullopt), settings);
    const TResultSummary& f = a.results[IndexOf(TResultId::f_sw)];
    ASSERT_TRUE(f.max);
    EXPECT_EQ(f.max->at[IndexOf(TQuantity::V_led)], 5);
    EXPECT_NEAR(f.max->value, 525.06, 0.01);
    // 12 V leaves no headroom at V_in 12 V: the lowest operating point is 11 V (V_on 0.5925 V).
    EXPECT_EQ(f.min->at[IndexOf(TQuantity::V_led)], 11);
}

TEST(WorstCase, ZeroToleranceAndEqualEndsKeepOnePoint) {
    const TDesignState s = Design(2, {{"vin", "24"}});
    TAnalysisSettings settings;
    settings.vinRange = TRange{s.V_in, s.V_in};
    settings.gridSize = 9;
    const TAnalysis a = *Analyse(s, settings);
    EXPECT_EQ(a.points, 1u);
    for (TResultId r : kResultIds) {
        const TResultSummary& result = a.results[IndexOf(r)];
        EXPECT_TRUE(SameBits(result.min->value, result.nominal)) << ResultName(r);
        EXPECT_TRUE(SameBits(result.max->value, result.nominal)) << ResultName(r);
    }
    for (const auto& list : a.sensitivity) EXPECT_TRUE(list.empty());
}

// The start design with a winding resistance of 0.1 Ohm, worked by hand.
TEST(WorstCase, StressesAndLossesOfTheStartDesign) {
    TAnalysisSettings settings;
    settings.dcr = 0.1;
    const TAnalysis a = *Analyse(Design(std::nullopt), settings);
    const std::pair<TResultId, double> expected[] = {
        {TResultId::I_rms, 0.706279535533152},      {TResultId::I_switch_rms, 0.5530651889225516},
        {TResultId::I_diode_avg, 0.2728348754756139}, {TResultId::P_sense, 0.13967261904761902},
        {TResultId::P_switch, 0.09176433095938132},   {TResultId::P_diode, 0.16370092528536834},
        {TResultId::P_inductor, 0.0498830782312925},  {TResultId::P_led, 4.796428571428571},
        {TResultId::efficiency, 91.50958238927775}};
    for (const auto& [result, value] : expected)
        EXPECT_NEAR(Result(a, result), value, 1e-12 * value) << ResultName(result);
}

// Every point of a grid shared over the cores, against one plain loop.
TEST(WorstCase, GridSummaryEqualsAPlainLoop) {
    const TDesignState s = Design(1, {{"vled", "9"}});
    TAnalysisSettings settings;
    settings.vinRange = TRange{6, 20};
    settings.vledRange = TRange{8, 10};
    settings.vfRange = TRange{0.3, 0.8};
    settings.rsenseTolerance = 5;
    settings.inductanceTolerance = 30;
    settings.vsenseTolerance = 4;
    settings.currentAccuracy = 3;
    settings.gridSize = 5;  // 78,125 points: more than one worker
    const TAnalysis a = *Analyse(s, settings);
    ASSERT_EQ(a.points, 78125u);

    const TPointModel model(s, settings);
    const TGrid grid(AnalysisRanges(s, settings), settings.gridSize);
    std::array<std::optional<TValueAt>, kResultCount> min, max;
    std::array<TCheckSummary, kCheckCount> checks;
    std::uint64_t operating = 0, failingDesign = 0;
    for (std::uint64_t i = 0; i < grid.Count(); ++i) {
        const TPoint p = grid.PointAt(i);
        const TPointOutcome o = model.Evaluate(p);
        for (int c = 0; c < kCheckCount; ++c)
            if (o.failed & (1u << c) && checks[c].count++ == 0) checks[c].first = p;
        failingDesign += (o.failed & kDesignChecks) != 0;
        if (o.failed & CheckBit(TCheck::headroom)) continue;
        ++operating;
        for (int r = 0; r < kResultCount; ++r) {
            const double v = o.results[r];
            if (!std::isfinite(v)) continue;
            if (!min[r] || v < min[r]->value) min[r] = TValueAt{v, p};
            if (!max[r] || v > max[r]->value) max[r] = TValueAt{v, p};
        }
    }
    EXPECT_EQ(a.operatingPoints, operating);
    EXPECT_EQ(a.failingDesignPoints, failingDesign);
    for (int r = 0; r < kResultCount; ++r) {
        EXPECT_EQ(a.results[r].min->value, min[r]->value) << ResultName(TResultId(r));
        EXPECT_EQ(a.results[r].min->at, min[r]->at) << ResultName(TResultId(r));
        EXPECT_EQ(a.results[r].max->value, max[r]->value) << ResultName(TResultId(r));
        EXPECT_EQ(a.results[r].max->at, max[r]->at) << ResultName(TResultId(r));
    }
    for (int c = 0; c < kCheckCount; ++c) {
        EXPECT_EQ(a.checks[c].count, checks[c].count) << CheckName(TCheck(c));
        EXPECT_EQ(a.checks[c].first, checks[c].first) << CheckName(TCheck(c));
    }
    EXPECT_GT(a.checks[IndexOf(TCheck::headroom)].count, 0u);
    EXPECT_GT(a.checks[IndexOf(TCheck::current_accuracy)].count, 0u);
}

// Draws in sample order, all seven quantities each, from one generator:
// the second sample's first value is the eighth draw.
TEST(MonteCarlo, DrawsSevenValuesASampleInQuantityOrder) {
    std::array<TRange, kQuantityCount> ranges;
    for (int q = 0; q < kQuantityCount; ++q) ranges[q] = {double(q), double(q) + 1};
    std::mt19937_64 generator(42);
    const TPoint first = DrawPoint(generator, ranges);
    const TPoint second = DrawPoint(generator, ranges);
    std::mt19937_64 reference(42);
    std::vector<double> u;
    for (int k = 0; k < 14; ++k) u.push_back(double(reference() >> 11) / 9007199254740992.0);
    for (int q = 0; q < kQuantityCount; ++q) {
        EXPECT_EQ(first[q], q + u[q]);
        EXPECT_EQ(second[q], q + u[kQuantityCount + q]);
    }
}

// Percentiles and yield of a run shared over the cores, against drawing
// the samples one by one and sorting.
TEST(MonteCarlo, EqualsSequentialDrawsSorted) {
    const TDesignState s = Design(1, {{"vled", "9"}});
    TAnalysisSettings settings;
    settings.vinRange = TRange{6, 20};
    settings.vledRange = TRange{8, 10};
    settings.rsenseTolerance = 5;
    settings.inductanceTolerance = 30;
    settings.samples = 50'000;
    settings.seed = 7;
    const TAnalysis a = *Analyse(s, settings);
    ASSERT_TRUE(a.monteCarlo);

    const TPointModel model(s, settings);
    std::mt19937_64 generator(settings.seed);
    std::array<std::vector<double>, kPercentileResults.size()> values;
    std::uint64_t passing = 0, operating = 0;
    for (std::uint64_t i = 0; i < settings.samples; ++i) {
        const TPointOutcome o = model.Evaluate(DrawPoint(generator, a.ranges));
        passing += o.failed == 0;
        if (o.failed & CheckBit(TCheck::headroom)) continue;
        ++operating;
        for (std::size_t k = 0; k < values.size(); ++k) {
            const double v = o.results[IndexOf(kPercentileResults[k])];
            if (std::isfinite(v)) values[k].push_back(v);
        }
    }
    EXPECT_EQ(a.monteCarlo->yield, double(passing) / settings.samples);
    EXPECT_EQ(a.monteCarlo->operatingSamples, operating);
    EXPECT_LT(operating, settings.samples);
    for (std::size_t k = 0; k < values.size(); ++k) {
        std::sort(values[k].begin(), values[k].end());
        const std::size_t n = values[k].size();
        auto rank = [n](int p) { return (p * n + 99) / 100 - 1; };
        const TPercentiles& p = *a.monteCarlo->percentiles[k];
        EXPECT_EQ(p.p1, values[k][rank(1)]) << ResultName(kPercentileResults[k]);
        EXPECT_EQ(p.p50, values[k][rank(50)]) << ResultName(kPercentileResults[k]);
        EXPECT_EQ(p.p99, values[k][rank(99)]) << ResultName(kPercentileResults[k]);
    }
}

// Equal swings keep the quantity order; the largest swing comes first.
TEST(Sensitivity, OrdersBySwingThenQuantity) {
    TAnalysisSettings settings;
    settings.vinRange = TRange{9, 16};
    settings.rsenseTolerance = 1;
    settings.inductanceTolerance = 20;
    const TAnalysis a = *Analyse(Design(std::nullopt), settings);
    auto order = [](const std::vector<TSensitivityRow>& rows) {
        std::vector<TQuantity> out;
        for (const TSensitivityRow& row : rows) out.push_back(row.quantity);
        return out;
    };
    // I_led_real depends on R_sense alone; V_in and L tie at no swing.
    EXPECT_EQ(order(a.sensitivity[0]), (std::vector{TQuantity::R_sense, TQuantity::V_in, TQuantity::L}));
    EXPECT_EQ(order(a.sensitivity[1]), (std::vector{TQuantity::V_in, TQuantity::L, TQuantity::R_sense}));
}

// The start design over 6 to 20 V: below V_led + V_sense_high + V_switch
// + 0.5 V = 7.725 V the converter does not regulate, so the grid point at
// 6 V counts only for the checks. The lowest f_sw and the highest duty are
// at 9.5 V: V_on = 9.5 − 0.1975 − 6.8 − 0.21 = 2.2925 V, V_off = 7.5975 V,
// f_sw = 2.2925 × 7597.5 × 0.28 / (47 × 0.035 × 9.89) = 299.76 kHz and
// duty = 100 × 7.5975 / 9.89 = 76.820 %.
TEST(OperatingRegion, ResultsOnlyWhereTheConverterRegulates) {
    TAnalysisSettings settings;
    settings.vinRange = TRange{6, 20};
    const TAnalysis a = *Analyse(Design(std::nullopt), settings);
    EXPECT_EQ(a.points, 5u);
    EXPECT_EQ(a.operatingPoints, 4u);
    EXPECT_EQ(a.checks[IndexOf(TCheck::headroom)].count, 1u);
    EXPECT_EQ(a.checks[IndexOf(TCheck::vin_below_min)].count, 0u);
    const TResultSummary& f = a.results[IndexOf(TResultId::f_sw)];
    EXPECT_EQ(f.min->at[IndexOf(TQuantity::V_in)], 9.5);
    EXPECT_NEAR(f.min->value, 299.76, 0.01);
    const TResultSummary& duty = a.results[IndexOf(TResultId::duty)];
    EXPECT_EQ(duty.max->at[IndexOf(TQuantity::V_in)], 9.5);
    EXPECT_NEAR(duty.max->value, 76.820, 0.001);
    for (const TSensitivityRow& row : a.sensitivity[1])
        if (row.quantity == TQuantity::V_in) {
            EXPECT_EQ(*row.min, f.min->value);
        }
}

// Where no point operates there is no minimum, maximum or percentile, while
// the checks still count every point: V_in 0 with V_f equal to V_switch
// even makes f_sw infinite (V_in + V_f − V_switch = 0).
TEST(OperatingRegion, NoOperatingPointGivesNoExtremes) {
    const TDesignState s = Design(std::nullopt);
    TAnalysisSettings settings;
    settings.vinRange = TRange{0, 1};
    settings.vfRange = TRange{s.V_switch, s.V_switch};
    settings.gridSize = 2;
    settings.samples = 100;
    const TAnalysis a = *Analyse(s, settings);
    EXPECT_EQ(a.operatingPoints, 0u);
    EXPECT_EQ(a.checks[IndexOf(TCheck::headroom)].count, 2u);
    EXPECT_EQ(a.checks[IndexOf(TCheck::not_finite)].count, 1u);
    for (const TResultSummary& r : a.results) EXPECT_FALSE(r.min || r.max);
    for (const auto& rows : a.sensitivity)
        for (const TSensitivityRow& row : rows) EXPECT_FALSE(row.min || row.max);
    EXPECT_EQ(a.monteCarlo->operatingSamples, 0u);
    for (const auto& p : a.monteCarlo->percentiles) EXPECT_FALSE(p);
}

// Nearest rank at its edges: one value is every percentile; equal values
// give that value; values that are not finite take no rank.
TEST(MonteCarlo, PercentilesAtTheEdges) {
    const std::function<bool()> never = [] { return false; };
    bool stopped = true;
    std::vector<double> one{3.5};
    const auto single = PercentilesOf(one.data(), one.size(), never, stopped);
    EXPECT_FALSE(stopped);
    EXPECT_EQ(single->p1, 3.5);
    EXPECT_EQ(single->p50, 3.5);
    EXPECT_EQ(single->p99, 3.5);
    std::vector<double> equal(1000, -2.25);
    const auto same = PercentilesOf(equal.data(), equal.size(), never, stopped);
    EXPECT_EQ(same->p1, -2.25);
    EXPECT_EQ(same->p99, -2.25);
    std::vector<double> mixed{NAN, 2, INFINITY, 1, NAN, 3};
    const auto finite = PercentilesOf(mixed.data(), mixed.size(), never, stopped);
    EXPECT_EQ(finite->p1, 1);
    EXPECT_EQ(finite->p50, 2);  // rank ⌈0.5 × 3⌉ = 2
    EXPECT_EQ(finite->p99, 3);
    std::vector<double> none{NAN, INFINITY};
    EXPECT_FALSE(PercentilesOf(none.data(), none.size(), never, stopped));
    EXPECT_FALSE(stopped);
}

// A run cancelled in any phase gives no result.
TEST(Analyse, CancelledRunGivesNothing) {
    TAnalysisSettings settings;
    settings.vinRange = TRange{6, 20};
    settings.rsenseTolerance = 1;
    settings.inductanceTolerance = 20;
    settings.gridSize = 60;  // 216,000 points
    settings.samples = 200'000;
    for (double at : {0.1, 0.6, 0.99}) {
        std::atomic<bool> cancel{false};
        TAnalysisControl control;
        control.cancel = &cancel;
        control.maxWorkers = 1;  // reports from every block of points, up to the percentiles
        control.progress = [&](double share) {
            if (share >= at) cancel = true;
        };
        EXPECT_FALSE(Analyse(Design(std::nullopt), settings, control)) << at;
    }
}

}  // namespace
