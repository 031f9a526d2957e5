#include "analysis/point_model.h"

#include <cmath>

#include "analysis/circuit_prediction.h"
#include "design/formulas.h"
#include "design/frequency_limits.h"

namespace {

using X = long double;

double At(const TPoint& p, TQuantity q) { return p[IndexOf(q)]; }

}  // namespace

TPointModel::TPointModel(const TDesignState& nominal, const TAnalysisSettings& settings)
    : nominal_(nominal),
      dcr_(settings.dcr),
      delayNs_(settings.delayNs),
      currentBand_(X(settings.currentAccuracy) / 100 * nominal.I_led),
      vinMin_(ProfileOf(nominal.device).V_in_min),
      vinMax_(ProfileOf(nominal.device).V_in_max),
      fMax_(ProfileOf(nominal.device).f_max),
      testLimit_(FrequencyTestLimit(nominal.device)) {}

TPointOutcome TPointModel::Evaluate(const TPoint& p) const {
    // V_switch and the device stay as the nominal design holds them.
    TDesignState s = nominal_;
    s.V_in = At(p, TQuantity::V_in);
    s.V_led = At(p, TQuantity::V_led);
    s.V_f = At(p, TQuantity::V_f);
    s.R_sense = At(p, TQuantity::R_sense);
    s.L = At(p, TQuantity::L);
    s.V_sense_high = At(p, TQuantity::V_sense_high);
    s.V_sense_low = At(p, TQuantity::V_sense_low);
    s.V_sense = Formula_V_sense(s);
    s.V_hyst = Formula_V_hyst(s);
    s.f_sw = Formula_f_sw(s);
    s.T_sw = Formula_T_sw(s);
    s.I_led_pp = Formula_I_led_pp(s);
    s.I_sense_peak = Formula_I_sense_peak(s);
    s.I_led_real = Formula_I_led_real(s);
    s.T_r = Formula_T_r(s);
    s.T_f = Formula_T_f(s);
    s.duty = Formula_duty(s);
    // Where the converter cannot regulate, the real circuit has no steady
    // state to predict: such a point enters no result, and its checks see
    // the formulas' values, with a delay as without one (the headroom check
    // says why it fails, not a result that is not a number).
    const bool regulates = HeadroomSupply(s) <= X(s.V_in);
    if (delayNs_ && regulates) {
        // The real circuit: these six come from its steady state; T_r and
        // T_f, the edges of a PWM burst, stay the formulas'.
        const TCircuitPrediction real = PredictCircuit(CircuitPartsOf(s), *delayNs_);
        s.f_sw = real.f_sw;
        s.T_sw = double(1000.0L / real.f_sw);
        s.duty = real.duty;
        s.I_led_pp = real.I_pp;
        s.I_sense_peak = real.I_peak;
        s.I_led_real = real.I_avg;
    }

    // Ideal triangular inductor current, conduction losses only; each
    // quantity is rounded to double once and used so by those after it.
    const X D = X(s.duty) / 100;
    const double iRms = double(std::sqrt(X(s.I_led_real) * s.I_led_real + X(s.I_led_pp) * s.I_led_pp / 12));
    const double iSwitchRms = double(X(iRms) * std::sqrt(D));
    const double iDiodeAvg = double(X(s.I_led_real) * (1 - D));
    const double pSense = double(X(iRms) * iRms * s.R_sense);
    const double pSwitch = double(X(iSwitchRms) * iSwitchRms * s.R_switch);
    const double pDiode = double(X(s.V_f) * iDiodeAvg);
    const double pInductor = double(X(iRms) * iRms * dcr_);
    const double pLed = double(X(s.V_led) * s.I_led_real);
    const double efficiency = double(100 * X(pLed) / ((((X(pLed) + pSense) + pSwitch) + pDiode) + pInductor));

    TPointOutcome out;
    out.results = {s.f_sw, s.T_sw, s.duty, s.I_led_pp, s.I_sense_peak, s.I_led_real, s.T_r, s.T_f,
                   iRms, iSwitchRms, iDiodeAvg, pSense, pSwitch, pDiode, pInductor, pLed, efficiency};

    TCheckSet failed = 0;
    auto fail = [&failed](TCheck check, bool fails) {
        if (fails) failed |= CheckBit(check);
    };
    fail(TCheck::vin_below_min, s.V_in < vinMin_);
    fail(TCheck::vin_above_max, s.V_in > vinMax_);
    fail(TCheck::headroom, !regulates);
    fail(TCheck::f_above_max, s.f_sw > fMax_);
    fail(TCheck::f_above_test_limit, s.f_sw > testLimit_);
    fail(TCheck::f_below_20k, s.f_sw < kAudibleFrequency);
    fail(TCheck::f_below_15k, s.f_sw < kLowestFrequency);
    fail(TCheck::current_accuracy, std::fabs(X(s.I_led_real) - nominal_.I_led) > currentBand_);
    bool finite = true;
    for (double value : out.results) finite = finite && std::isfinite(value);
    fail(TCheck::not_finite, !finite);
    out.failed = failed;
    return out;
}
