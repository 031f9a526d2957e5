/*
 * Maps each quantity, result and check to its name for program outputs by indexing a fixed name
 * array with the enum value. Each array's order must therefore match its enum's declaration order.
 */
#include "analysis/quantities.h"

namespace {

// Sized by the count constant: too many names fail to compile, while too few leave the last
// entries as empty views.
constexpr std::array<std::string_view, kQuantityCount> kQuantityNames{
    "V_in", "V_led", "V_f", "R_sense", "L", "V_sense_high", "V_sense_low"};

constexpr std::array<std::string_view, kResultCount> kResultNames{
    "f_sw", "T_sw", "duty", "I_led_pp", "I_sense_peak", "I_led_real", "T_r", "T_f", "I_rms",
    "I_switch_rms", "I_diode_avg", "P_sense", "P_switch", "P_diode", "P_inductor", "P_led", "efficiency"};

constexpr std::array<std::string_view, kCheckCount> kCheckNames{
    "vin_below_min", "vin_above_max", "headroom", "f_above_max", "f_above_test_limit",
    "f_below_20k", "f_below_15k", "current_accuracy", "not_finite"};

}  // namespace

// IndexOf is the enum's declared position, so the argument must be one of the named values.
std::string_view QuantityName(TQuantity q) { return kQuantityNames[IndexOf(q)]; }
std::string_view ResultName(TResultId r) { return kResultNames[IndexOf(r)]; }
std::string_view CheckName(TCheck c) { return kCheckNames[IndexOf(c)]; }
