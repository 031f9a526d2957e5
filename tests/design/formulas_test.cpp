// The converter formulas against the start designs' figures.

#include <gtest/gtest.h>

#include "design/design_state.h"
#include "design/formulas.h"

namespace {

// Stores V_sense, V_hyst, V_switch and R_sense_calc in a copy of the state, so the formulas
// checked afterwards read those values from it.
TDesignState WithDerived(TDesignState s) {
    s.V_sense = Formula_V_sense(s);
    s.V_hyst = Formula_V_hyst(s);
    s.V_switch = Formula_V_switch(s);
    s.R_sense_calc = Formula_R_sense_calc(s);
    return s;
}

// The default design, with results stored back into s before the formulas that read them: f_sw
// before T_sw, I_sense_peak before I_led_real, and T_r and T_f before the duty. The figures fit
// each other. 0.1975 / 0.7 = 0.282143 is R_sense_calc. 0.767857 − 0.125 / 2 = 0.705357 is
// I_led_real.
TEST(Formulas, StartDesignWithRev3201) {
    TDesignState s = WithDerived(TDesignState{});
    EXPECT_DOUBLE_EQ(s.V_sense, 0.1975);
    EXPECT_DOUBLE_EQ(s.V_hyst, 0.035);
    EXPECT_DOUBLE_EQ(s.V_switch, 0.21);
    EXPECT_NEAR(s.R_sense_calc, 0.282143, 1e-6);
    EXPECT_NEAR(Formula_L_min(s), 23.6899, 1e-4);
    s.f_sw = Formula_f_sw(s);
    EXPECT_NEAR(s.f_sw, 500.211, 1e-3);
    EXPECT_NEAR(Formula_T_sw(s), 1.99915, 1e-5);
    EXPECT_DOUBLE_EQ(Formula_I_led_pp(s), 0.125);
    s.I_sense_peak = Formula_I_sense_peak(s);
    EXPECT_NEAR(s.I_sense_peak, 0.767857, 1e-6);
    EXPECT_NEAR(Formula_I_led_real(s), 0.705357, 1e-6);
    s.T_r = Formula_T_r(s);
    s.T_f = Formula_T_f(s);
    EXPECT_NEAR(s.T_r, 7.53037, 1e-5);
    EXPECT_NEAR(s.T_f, 4.75015, 1e-5);
    EXPECT_NEAR(Formula_duty(s), 61.3196, 1e-4);
    EXPECT_NEAR(Formula_L_15kHz(s), 1567.3293, 1e-4);
}

}  // namespace
