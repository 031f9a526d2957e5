/*
 * Evaluates the converter formulas on the quantities stored in TDesignState, each in long double
 * and rounded to double. Several read results that others produce, so callers must store V_sense,
 * V_hyst and V_switch before R_sense_calc and L_min, f_sw before T_sw, I_sense_peak before T_r and
 * T_f, and both of those before duty.
 */
#include "design/formulas.h"

#include <cmath>

#include "design/result_texts.h"

namespace {
using X = long double;  // x87 extended: 64-bit significand

// The numerator factors shared by the inductance formulas:
// |V_f + V_sense + V_led| × (V_in − V_sense − V_led − V_switch).
X OffTimesOn(const TDesignState& s) {
    const X off = std::fabs(X(s.V_f) + s.V_sense + s.V_led);
    const X on = X(s.V_in) - s.V_sense - s.V_led - s.V_switch;
    return off * on;
}

X SupplySum(const TDesignState& s) { return X(s.V_in) + s.V_f - s.V_switch; }
}  // namespace

// Device 1 gives (0.215 + 0.18) / 2 = 0.1975 V; V_hyst is 0.035 V, and with I_led 0.7 A
// R_sense_calc is about 0.282 Ω.
double Formula_V_sense(const TDesignState& s) { return double((X(s.V_sense_high) + s.V_sense_low) / 2); }
double Formula_V_hyst(const TDesignState& s) { return double(X(s.V_sense_high) - s.V_sense_low); }
double Formula_V_switch(const TDesignState& s) { return double(X(s.R_switch) * s.I_led); }
double Formula_R_sense_calc(const TDesignState& s) { return double(X(s.V_sense) / s.I_led); }

double Formula_L_min(const TDesignState& s) {
    if (s.device == 3) return double(std::fabs(OffTimesOn(s) * s.R_sense_calc / (1.5L * s.V_hyst * SupplySum(s))));
    return double(std::fabs(OffTimesOn(s) * s.R_sense_calc / (SupplySum(s) * s.V_hyst)));
}

double Formula_L_15kHz(const TDesignState& s) {
    // 0.015 is 15 kHz in the MHz that the quotient gives with L in µH.
    return double(std::fabs(OffTimesOn(s) * s.R_sense / (0.015L * s.V_hyst * SupplySum(s))));
}

double Formula_f_sw(const TDesignState& s) {
    const X on = std::fabs(X(s.V_in) - s.V_sense - s.V_led - s.V_switch);
    const X off = (X(s.V_f) + s.V_sense + s.V_led) * 1000;
    // L in µH makes the quotient MHz; the factor 1000 in off turns it into kHz.
    return double(std::fabs(on * off * s.R_sense / (X(s.L) * s.V_hyst * SupplySum(s))));
}

// f_sw in kHz gives the period in µs: 513 kHz gives about 1.95 µs.
double Formula_T_sw(const TDesignState& s) { return double(1000 / X(s.f_sw)); }
double Formula_I_led_pp(const TDesignState& s) { return double(X(s.V_hyst) / s.R_sense); }
double Formula_I_sense_peak(const TDesignState& s) { return double(X(s.V_sense_high) / s.R_sense); }
double Formula_I_led_real(const TDesignState& s) { return double(X(s.V_sense) / s.R_sense); }

double Formula_T_r(const TDesignState& s) {
    return double(X(s.L) * s.I_sense_peak / std::fabs(X(s.V_in) - s.V_sense - s.V_led - s.V_switch));
}

double Formula_T_f(const TDesignState& s) {
    return double(X(s.L) * s.I_sense_peak / std::fabs(X(s.V_sense) + s.V_led + s.V_f));
}

double Formula_duty(const TDesignState& s) { return double(100 * X(s.T_r) / (X(s.T_r) + s.T_f)); }

void CalcLMin(TDesignState& s, const TSetLabelText& setLabelText, const TNumberFormat& format) {
    s.L_min = Formula_L_min(s);
    setLabelText(TResultLabel::L_calc, ResultText(TResultLabel::L_calc, s.L_min, format));
}
