/*
 * Tests PredictCircuit against the design formulas, its response to comparator delay, its
 * continuity where its formulas change, and its refusal of parts that cannot switch. Designs gives
 * one design per device, IdealState recomputes the formula values for a given pair of thresholds,
 * and Deviation gives the relative error between the two.
 */
#include "analysis/circuit_prediction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design/formulas.h"
#include "tests/analysis/entered_design.h"

namespace {

// The three devices at low, middle and high duty cycle.
std::vector<TDesignState> Designs() {
    return {Design(1, {{"vled", "1.2"}, {"iled", "0.7"}, {"vin", "20"}, {"vf", "0.4"}}),
            Design(2, {{"vled", "20"}, {"iled", "0.35"}, {"vin", "24"}}),
            Design(3, {{"vled", "38"}, {"iled", "10"}, {"vin", "40"}})};
}

// The design formulas for the parts' thresholds, with V_switch at the mid current.
TDesignState IdealState(const TDesignState& design, const TCircuitParts& parts) {
    // Fields are set one by one, and each formula reads the state as filled so far; I_led follows
    // from the new V_sense over the design's R_sense.
    TDesignState s = design;
    s.V_sense_high = parts.V_sense_high;
    s.V_sense_low = parts.V_sense_low;
    s.V_sense = Formula_V_sense(s);
    s.V_hyst = Formula_V_hyst(s);
    s.I_led = s.V_sense / s.R_sense;
    s.V_switch = Formula_V_switch(s);
    s.f_sw = Formula_f_sw(s);
    s.I_sense_peak = Formula_I_sense_peak(s);
    s.I_led_pp = Formula_I_led_pp(s);
    s.I_led_real = Formula_I_led_real(s);
    s.T_r = Formula_T_r(s);
    s.T_f = Formula_T_f(s);
    s.duty = Formula_duty(s);
    return s;
}

// e.g. 1.02 against 1 gives 0.02; reference must not be zero.
double Deviation(double value, double reference) { return std::fabs(value / reference - 1); }

}  // namespace

TEST(CircuitPrediction, ZeroDelayKeepsThresholdsAndMeetsTheFormulasAsTheRippleShrinks) {
    for (const TDesignState& design : Designs()) {
        SCOPED_TRACE(ProfileOf(design.device).name);
        const TCircuitParts parts = CircuitPartsOf(design);
        const TDesignState ideal = IdealState(design, parts);
        // With no delay, the peak and valley must sit on the thresholds and the ripple must match
        // the formula to rounding.
        const TCircuitPrediction p = PredictCircuit(parts, 0);
        ASSERT_TRUE(p.regulates);
        EXPECT_FALSE(p.discontinuous);
        EXPECT_NEAR(p.I_peak, ideal.I_sense_peak, 1e-13 * ideal.I_sense_peak);
        EXPECT_NEAR(p.I_valley, parts.V_sense_low / parts.R_sense, 1e-13 * ideal.I_sense_peak);
        EXPECT_NEAR(p.I_pp, ideal.I_led_pp, 1e-12 * ideal.I_led_pp);

        // The exponential segments differ from straight ones in the second
        // order of the ripple: a tenth of the hysteresis, a hundredth of the deviation.
        double previous[3] = {0, 0, 0};
        // At full width each deviation must stay under 5 %. Each tenfold narrowing around the same
        // mid must shrink each deviation about a hundredfold, with the ratio at 0.01 within 0.002,
        // as an error of second order in the ripple would.
        for (const double scale : {1.0, 0.1, 0.01}) {
            TCircuitParts narrow = parts;
            const double mid = (parts.V_sense_high + parts.V_sense_low) / 2;
            const double half = (parts.V_sense_high - parts.V_sense_low) / 2 * scale;
            narrow.V_sense_high = mid + half;
            narrow.V_sense_low = mid - half;
            const TDesignState s = IdealState(design, narrow);
            const TCircuitPrediction q = PredictCircuit(narrow, 0);
            const double deviations[3] = {Deviation(q.f_sw, s.f_sw), Deviation(q.duty, s.duty),
                                          Deviation(q.I_avg, s.I_led_real)};
            for (int k = 0; k < 3; ++k) {
                if (scale == 1.0) EXPECT_LT(deviations[k], 0.05) << k;
                else EXPECT_NEAR(deviations[k] / previous[k], 0.01, 0.002) << k << " at scale " << scale;
                previous[k] = deviations[k];
            }
        }
    }
}

TEST(CircuitPrediction, DelayOvershootsBothThresholds) {
    const TCircuitParts parts = CircuitPartsOf(Design(1));
    const TCircuitPrediction none = PredictCircuit(parts, 0), late = PredictCircuit(parts, 100);
    // A tenth of a µs along each segment's slope at its threshold.
    const double rOn = parts.R_sense + parts.R_switch;
    // A delay of 100 ns lets the current run on along its slope for 0.1 µs past each threshold, so
    // the peak rises and the valley falls by 0.1 × slope, within 1e-3 of that.
    const double slopeOn = (parts.V_in - parts.V_led - none.I_peak * rOn) / parts.L;
    const double slopeOff = (parts.V_f + parts.V_led + none.I_valley * parts.R_sense) / parts.L;
    EXPECT_NEAR(late.I_peak - none.I_peak, 0.1 * slopeOn, 1e-3 * 0.1 * slopeOn);
    EXPECT_NEAR(none.I_valley - late.I_valley, 0.1 * slopeOff, 1e-3 * 0.1 * slopeOff);
    // The on time must grow by more than the 0.1 µs delay alone, and f_sw must fall.
    EXPECT_GT(late.T_on, none.T_on + 0.1);
    EXPECT_LT(late.f_sw, none.f_sw);
}

// At t_d = 0 and where the valley reaches zero the formulas change; the
// results must not jump there.
TEST(CircuitPrediction, ContinuousAtZeroDelayAndWhereTheDiodeStartsToBlock) {
    const TCircuitParts parts = CircuitPartsOf(Design(3, {{"vled", "38"}, {"iled", "10"}, {"vin", "40"}}));
    const double iLow = parts.V_sense_low / parts.R_sense;
    const double iOffEnd = -(parts.V_f + parts.V_led) / parts.R_sense;
    // The off segment decays toward iOffEnd with time constant L / R_sense. Setting iOffEnd +
    // (iLow − iOffEnd)·e^(−t/τ) = 0 gives t = −τ·ln(1 − iLow / (iLow − iOffEnd)), the delay at
    // which the current falling from iLow reaches zero; the factor 1000 turns µs into ns.
    const double onset_ns = -1000 * parts.L / parts.R_sense * std::log1p(-iLow / (iLow - iOffEnd));
    // Delays a relative 1e-9 below and above the onset straddle the switch into discontinuous
    // mode.
    const TCircuitPrediction below = PredictCircuit(parts, onset_ns * (1 - 1e-9));
    const TCircuitPrediction above = PredictCircuit(parts, onset_ns * (1 + 1e-9));
    EXPECT_FALSE(below.discontinuous);
    EXPECT_TRUE(above.discontinuous);
    EXPECT_EQ(above.I_valley, 0);
    // Each pair straddles a change of formulas and must agree to 1e-7 relative; I_valley is scaled
    // by I_peak because it can be zero.
    const std::vector<std::pair<TCircuitPrediction, TCircuitPrediction>> pairs{
        {PredictCircuit(parts, 0), PredictCircuit(parts, 1e-9)}, {below, above}};
    for (const auto& [a, b] : pairs) {
        EXPECT_NEAR(a.f_sw, b.f_sw, 1e-7 * a.f_sw);
        EXPECT_NEAR(a.duty, b.duty, 1e-7 * a.duty);
        EXPECT_NEAR(a.I_peak, b.I_peak, 1e-7 * a.I_peak);
        EXPECT_NEAR(a.I_valley, b.I_valley, 1e-7 * a.I_peak);
        EXPECT_NEAR(a.I_avg, b.I_avg, 1e-7 * a.I_avg);
    }
}

TEST(CircuitPrediction, NoNumbersWhereTheCircuitDoesNotSwitch) {
    TCircuitParts headroomless = CircuitPartsOf(Design(1));
    // The on segment heads for (V_in − V_led) / (R_sense + R_switch), below I_H.
    headroomless.V_in = headroomless.V_led + 0.9 * headroomless.V_sense_high / headroomless.R_sense *
                                                 (headroomless.R_sense + headroomless.R_switch);
    TCircuitParts noSense = CircuitPartsOf(Design(1));
    noSense.R_sense = 0;
    TCircuitParts swapped = CircuitPartsOf(Design(1));
    std::swap(swapped.V_sense_high, swapped.V_sense_low);
    // Four cases, including the unchanged parts with a negative delay; each must not regulate and
    // must give NaN for every figure.
    const std::vector<std::pair<TCircuitParts, double>> cases{
        {headroomless, 0}, {noSense, 0}, {swapped, 0}, {CircuitPartsOf(Design(1)), -1}};
    for (const auto& [parts, delay] : cases) {
        const TCircuitPrediction p = PredictCircuit(parts, delay);
        EXPECT_FALSE(p.regulates);
        for (double value : {p.f_sw, p.duty, p.I_peak, p.I_valley, p.I_pp, p.I_avg}) EXPECT_TRUE(std::isnan(value));
    }
    // Of the parts checks, only the zero sense resistor is tested here, against the unchanged
    // parts that pass.
    EXPECT_EQ(CircuitPartsProblem(CircuitPartsOf(Design(1))), TCircuitPartsProblem::None);
    EXPECT_EQ(CircuitPartsProblem(noSense), TCircuitPartsProblem::SenseResistorNotPositive);
}
