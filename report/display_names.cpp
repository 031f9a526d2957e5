/*
 * Holds the names, symbols and units shown to persons for quantities, results, entry fields and
 * result labels, each in a fixed array looked up by IndexOf of its enum. Each array's length is
 * its count constant, and its rows stay in the order IndexOf gives, so every lookup reads the row
 * of its own value. Also puts each check into words with the device's limits, and says what each
 * window colour means.
 */
#include "report/display_names.h"

#include <array>

#include "design/frequency_limits.h"
#include "report/number_texts.h"

namespace {

// The long name ends with the symbol, for example "inductance L"; the unit is kept apart for
// tables that print it in its own column.
struct TName {
    std::string_view name, symbol, unit;
};

// If a row were left out, the array would still compile, and its last rows would hold empty views.
constexpr std::array<TName, kQuantityCount> kQuantityNames{{
    {"supply voltage V_in", "V_in", "V"},
    {"LED voltage V_led", "V_led", "V"},
    {"diode forward voltage V_f", "V_f", "V"},
    {"sense resistor R_sense", "R_sense", "\u03a9"},
    {"inductance L", "L", "\u00b5H"},
    {"upper threshold V_sense_high", "V_sense_high", "V"},
    {"lower threshold V_sense_low", "V_sense_low", "V"},
}};

constexpr std::array<TName, kResultCount> kResultNames{{
    {"switching frequency f_sw", "f_sw", "kHz"},
    {"switching period T_sw", "T_sw", "\u00b5s"},
    {"duty cycle duty", "duty", "%"},
    {"ripple current I_led_pp", "I_led_pp", "A"},
    {"peak current I_sense_peak", "I_sense_peak", "A"},
    {"LED current I_led_real", "I_led_real", "A"},
    {"PWM rise time T_r", "T_r", "\u00b5s"},
    {"PWM fall time T_f", "T_f", "\u00b5s"},
    {"inductor RMS current I_rms", "I_rms", "A"},
    {"switch RMS current I_switch_rms", "I_switch_rms", "A"},
    {"diode average current I_diode_avg", "I_diode_avg", "A"},
    {"sense resistor loss P_sense", "P_sense", "W"},
    {"switch loss P_switch", "P_switch", "W"},
    {"diode loss P_diode", "P_diode", "W"},
    {"inductor winding loss P_inductor", "P_inductor", "W"},
    {"LED power P_led", "P_led", "W"},
    {"efficiency", "efficiency", "%"},
}};

constexpr std::array<TName, kEntryFieldCount> kFieldNames{{
    {"supply voltage V_in", "V_in", "V"},
    {"LED voltage V_led", "V_led", "V"},
    {"diode forward voltage V_f", "V_f", "V"},
    {"LED current I_led", "I_led", "A"},
    {"sense resistor R_sense", "R_sense", "\u03a9"},
    {"inductance L", "L", "\u00b5H"},
}};

// Holds names only; units of result labels come with the labels' own texts.
constexpr std::array<std::string_view, kResultLabelCount> kLabelNames{
    "calculated sense resistor R_sense_calc", "minimum inductance L_min", "ripple current I_led_pp",
    "LED current I_led_real", "peak current I_sense_peak", "switching frequency f_sw",
    "switching period T_sw", "duty cycle duty", "PWM rise time T_r", "PWM fall time T_f"};

}  // namespace

std::string_view DisplayName(TQuantity q) { return kQuantityNames[IndexOf(q)].name; }
std::string_view DisplayUnit(TQuantity q) { return kQuantityNames[IndexOf(q)].unit; }
std::string_view Symbol(TQuantity q) { return kQuantityNames[IndexOf(q)].symbol; }

std::string_view DisplayName(TResultId r) { return kResultNames[IndexOf(r)].name; }
std::string_view DisplayUnit(TResultId r) { return kResultNames[IndexOf(r)].unit; }
std::string_view Symbol(TResultId r) { return kResultNames[IndexOf(r)].symbol; }

std::string_view DisplayName(TEntryField field) { return kFieldNames[IndexOf(field)].name; }
std::string_view DisplayUnit(TEntryField field) { return kFieldNames[IndexOf(field)].unit; }
std::string_view DisplayName(TResultLabel label) { return kLabelNames[IndexOf(label)]; }

std::string CheckWords(TCheck check, const TDesignState& nominal, double currentAccuracy,
                       const TNumberFormat& format) {
    // Every limit is written with the caller's number format.
    auto Limit = [&format](double value) { return LimitText(value, format); };
    const TDeviceProfile& device = ProfileOf(nominal.device);
    const std::string name(device.name);
    switch (check) {
        case TCheck::vin_below_min: return "supply voltage below the " + Limit(device.V_in_min) + " V minimum of " + name;
        case TCheck::vin_above_max: return "supply voltage above the " + Limit(device.V_in_max) + " V maximum of " + name;
        // Names no numbers, because the headroom limit depends on the point's V_led and
        // V_sense_high.
        case TCheck::headroom: return "too little headroom: V_in below V_led + V_sense_high + V_switch + 0.5 V";
        // The device's f_max is divided by 1000 so the limit reads in MHz.
        case TCheck::f_above_max: return "frequency above the " + Limit(device.f_max / 1000) + " MHz maximum";
        case TCheck::f_above_test_limit:
            return "frequency above the " + Limit(FrequencyTestLimit(nominal.device) / 1000) + " MHz test limit";
        case TCheck::f_below_20k: return "frequency below " + Limit(kAudibleFrequency) + " kHz, audible";
        case TCheck::f_below_15k: return "frequency below the " + Limit(kLowestFrequency) + " kHz test limit";
        case TCheck::current_accuracy:
            return "LED current more than \u00b1" + SettingText(currentAccuracy, format) + " % from I_led";
        case TCheck::not_finite: return "a result that is not a finite number";
    }
    // Reached only for a check outside the listed cases, and then the text is empty.
    return {};
}

std::string_view ColourMeaning(TColour colour) {
    switch (colour) {
        case TColour::clInfoBk: return "unmarked";
        case TColour::clFuchsia: return "marked as replaced or to be checked";
        case TColour::clRed: return "marked as out of range";
        case TColour::clYellow: return "shown as a proposal";
        case TColour::clLime: return "shown as a result";
        case TColour::clAqua: return "shown as a current";
    }
    // Reached only for a colour outside the listed cases, and then the text is empty.
    return {};
}
