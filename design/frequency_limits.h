#pragma once
// The supply and frequency limits that the recalculation pass enforces and
// the design analysis checks, in one place. Frequencies in kHz.

#include <cstdint>

#include "design/design_state.h"

// Above this f_sw the pass replaces L by 0.88 × L_min: f_max with the 15 %
// accepted for testing.
inline double FrequencyTestLimit(std::int32_t device) { return device == 3 ? 1725 : 1150; }

// Below this f_sw the frequency is flagged (audible).
inline constexpr double kAudibleFrequency = 20;
// Below this f_sw the pass replaces L by the inductance for 15 kHz.
inline constexpr double kLowestFrequency = 15;

// The least supply the pass accepts, V_led + V_sense_high + V_switch + 0.5 V,
// formed in extended precision in this order (the upper comparator
// threshold, not the mean sense voltage).
inline long double HeadroomSupply(const TDesignState& s) {
    return static_cast<long double>(s.V_led) + s.V_sense_high + s.V_switch + 0.5L;
}
