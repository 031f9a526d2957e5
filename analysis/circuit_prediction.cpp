#include "analysis/circuit_prediction.h"

#include <cmath>
#include <limits>

namespace {

using X = long double;

// x + e^-x - 1, which a segment's charge needs: for small x the two sides
// cancel down to x²/2, so the series takes over there.
X ChargeShape(X x) {
    if (x > 0.01L) return x + std::expm1(-x);
    X term = x * x / 2, sum = 0;
    for (int n = 3; n < 12; ++n) {
        sum += term;
        term *= -x / n;
    }
    return sum;
}

TCircuitPrediction NotRegulating() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TCircuitPrediction p;
    p.f_sw = p.duty = p.I_peak = p.I_valley = p.I_pp = p.I_avg = p.T_on = p.T_off = nan;
    return p;
}

}  // namespace

TCircuitParts CircuitPartsOf(const TDesignState& s) {
    return {s.V_in, s.V_led, s.V_f, s.R_sense, s.L, s.V_sense_high, s.V_sense_low, s.R_switch};
}

TCircuitPartsProblem CircuitPartsProblem(const TCircuitParts& p) {
    using TProblem = TCircuitPartsProblem;
    for (double value : {p.V_in, p.V_led, p.V_f, p.R_sense, p.L, p.V_sense_high, p.V_sense_low, p.R_switch})
        if (!std::isfinite(value)) return TProblem::NotFinite;
    if (!(p.R_sense > 0)) return TProblem::SenseResistorNotPositive;
    if (!(p.L > 0)) return TProblem::InductanceNotPositive;
    if (p.R_switch < 0) return TProblem::SwitchResistanceNegative;
    if (!(p.V_sense_low > 0 && p.V_sense_high > p.V_sense_low)) return TProblem::ThresholdsNotOrdered;
    return TProblem::None;
}

// Times in µs, currents in A: L/R in µH/ohm is a time constant in µs.
TCircuitPrediction PredictCircuit(const TCircuitParts& parts, double delay_ns) {
    if (CircuitPartsProblem(parts) != TCircuitPartsProblem::None || !(delay_ns >= 0) || !std::isfinite(delay_ns)) return NotRegulating();
    const X d = X(delay_ns) / 1000;
    const X rOn = X(parts.R_sense) + parts.R_switch;
    const X tauOn = X(parts.L) / rOn, tauOff = X(parts.L) / parts.R_sense;
    const X iOnEnd = (X(parts.V_in) - parts.V_led) / rOn;            // where the on segment heads
    const X iOffEnd = -(X(parts.V_f) + parts.V_led) / parts.R_sense;  // where the off segment heads
    const X iHigh = X(parts.V_sense_high) / parts.R_sense, iLow = X(parts.V_sense_low) / parts.R_sense;
    if (!(iOnEnd > iHigh) || !(iOffEnd < iLow)) return NotRegulating();

    // The current runs on for t_d past each threshold.
    const X iPeak = iHigh - (iOnEnd - iHigh) * std::expm1(-d / tauOn);
    const X iValleyFree = iLow + (iLow - iOffEnd) * std::expm1(-d / tauOff);
    const bool discontinuous = iValleyFree < 0;
    const X iValley = discontinuous ? 0 : iValleyFree;

    // On: from the valley to the peak; off: from the peak down to the lower
    // threshold, then t_d more (at zero for the rest once the diode blocks).
    const X xOn = std::log1p((iPeak - iValley) / (iOnEnd - iPeak));
    const X tOn = tauOn * xOn;
    const X tOff = tauOff * std::log1p((iPeak - iLow) / (iLow - iOffEnd)) + d;
    const X xOff = discontinuous ? std::log1p(iPeak / -iOffEnd) : tOff / tauOff;

    // Charge of a segment from L di/dt = R (i_end - i): with a = i_end - i_start
    // and x = t / tau, the integral is tau (i_start x + a (x + e^-x - 1)).
    const X chargeOn = tauOn * (iValley * xOn + (iOnEnd - iValley) * ChargeShape(xOn));
    const X chargeOff = tauOff * (iPeak * xOff - (iPeak - iOffEnd) * ChargeShape(xOff));
    const X period = tOn + tOff;

    TCircuitPrediction p;
    p.regulates = true;
    p.discontinuous = discontinuous;
    p.T_on = double(tOn);
    p.T_off = double(tOff);
    p.f_sw = double(1000 / period);
    p.duty = double(100 * tOn / period);
    p.I_peak = double(iPeak);
    p.I_valley = double(iValley);
    p.I_pp = double(iPeak - iValley);
    p.I_avg = double((chargeOn + chargeOff) / period);
    return p;
}
