#pragma once
// The vocabulary of the design analysis: the seven quantities it varies,
// the seventeen results it reports at a point and the nine checks a point
// can fail, each with the name the outputs for programs use.

#include <array>
#include <cstdint>
#include <string_view>

// In the order in which ranges, grid points and random draws take them.
enum class TQuantity { V_in, V_led, V_f, R_sense, L, V_sense_high, V_sense_low };
inline constexpr int kQuantityCount = 7;

// One value for each quantity, indexed by TQuantity.
using TPoint = std::array<double, kQuantityCount>;

enum class TResultId {
    f_sw, T_sw, duty, I_led_pp, I_sense_peak, I_led_real, T_r, T_f,
    I_rms, I_switch_rms, I_diode_avg, P_sense, P_switch, P_diode, P_inductor, P_led, efficiency
};
inline constexpr int kResultCount = 17;

using TResults = std::array<double, kResultCount>;

enum class TCheck {
    vin_below_min, vin_above_max, headroom, f_above_max, f_above_test_limit,
    f_below_20k, f_below_15k, current_accuracy, not_finite
};
inline constexpr int kCheckCount = 9;

// One bit per check, bit k for the check numbered k.
using TCheckSet = std::uint16_t;
inline constexpr TCheckSet CheckBit(TCheck check) { return TCheckSet(1u << static_cast<int>(check)); }

// A point operates, as a step-down converter that regulates, where it has
// the headroom the recalculation pass asks for; the other results of a
// point below it come from formulas that do not apply there.
inline constexpr bool Operates(TCheckSet failed) { return (failed & CheckBit(TCheck::headroom)) == 0; }

// The checks a part choice can make fail; the supply checks (V_in against
// the device's range, the headroom) are the same whatever the parts.
inline constexpr TCheckSet kDesignChecks =
    CheckBit(TCheck::f_above_max) | CheckBit(TCheck::f_above_test_limit) | CheckBit(TCheck::f_below_20k) |
    CheckBit(TCheck::f_below_15k) | CheckBit(TCheck::current_accuracy) | CheckBit(TCheck::not_finite);

inline constexpr int IndexOf(TQuantity q) { return static_cast<int>(q); }
inline constexpr int IndexOf(TResultId r) { return static_cast<int>(r); }
inline constexpr int IndexOf(TCheck c) { return static_cast<int>(c); }

// The names the outputs for programs use (JSON and CSV keys); names and
// units for persons are in report/display_names.h.
std::string_view QuantityName(TQuantity q);
std::string_view ResultName(TResultId r);
std::string_view CheckName(TCheck c);

inline constexpr std::array<TQuantity, kQuantityCount> kQuantities{
    TQuantity::V_in, TQuantity::V_led, TQuantity::V_f, TQuantity::R_sense,
    TQuantity::L, TQuantity::V_sense_high, TQuantity::V_sense_low};

inline constexpr std::array<TResultId, kResultCount> kResultIds{
    TResultId::f_sw, TResultId::T_sw, TResultId::duty, TResultId::I_led_pp, TResultId::I_sense_peak,
    TResultId::I_led_real, TResultId::T_r, TResultId::T_f, TResultId::I_rms, TResultId::I_switch_rms,
    TResultId::I_diode_avg, TResultId::P_sense, TResultId::P_switch, TResultId::P_diode,
    TResultId::P_inductor, TResultId::P_led, TResultId::efficiency};

inline constexpr std::array<TCheck, kCheckCount> kChecks{
    TCheck::vin_below_min, TCheck::vin_above_max, TCheck::headroom, TCheck::f_above_max,
    TCheck::f_above_test_limit, TCheck::f_below_20k, TCheck::f_below_15k, TCheck::current_accuracy,
    TCheck::not_finite};
