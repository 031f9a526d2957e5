#pragma once
// The converter formulas of a hysteretic step-down LED driver with ideal
// components. Each is evaluated in extended precision in the operand
// order written, and rounded to double when stored.

#include <functional>
#include <string>

#include "design/design_state.h"
#include "design/number_text.h"
#include "design/view.h"

double Formula_V_sense(const TDesignState& s);
double Formula_V_hyst(const TDesignState& s);
double Formula_V_switch(const TDesignState& s);
double Formula_R_sense_calc(const TDesignState& s);
// The minimum inductance for 1 MHz (devices 1, 2) or 1.5 MHz (device 3).
double Formula_L_min(const TDesignState& s);
// The inductance that puts the switching frequency at 15 kHz.
double Formula_L_15kHz(const TDesignState& s);
double Formula_f_sw(const TDesignState& s);
double Formula_T_sw(const TDesignState& s);
double Formula_I_led_pp(const TDesignState& s);
double Formula_I_sense_peak(const TDesignState& s);
double Formula_I_led_real(const TDesignState& s);
double Formula_T_r(const TDesignState& s);
double Formula_T_f(const TDesignState& s);
double Formula_duty(const TDesignState& s);

// The one text operation CalcLMin needs of the view.
using TSetLabelText = std::function<void(TResultLabel, const std::string&)>;

// Stores L_min and shows it in L_calc.
void CalcLMin(TDesignState& s, const TSetLabelText& setLabelText, const TNumberFormat& format);
