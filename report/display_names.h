#pragma once
// The one table of names and units for persons: every table, check in
// words, plot, button, summary and report takes its names from here
// ("switching frequency f_sw", "sense resistor R_sense", Ω). Identifiers of
// the code and of the window's layout (f_rev3201, Lin, clFuchsia,
// vin_below_min) stay with the programs: JSON and CSV keys, scripts.

#include <string>
#include <string_view>

#include "analysis/quantities.h"
#include "design/design_state.h"
#include "design/view.h"

// "supply voltage V_in", "inductance L", "upper threshold V_sense_high".
std::string_view DisplayName(TQuantity q);
// "V", "Ω", "µH".
std::string_view DisplayUnit(TQuantity q);
// The symbol alone: "V_in", "L".
std::string_view Symbol(TQuantity q);

// "switching frequency f_sw", "LED current I_led_real", "efficiency": the
// name always ends with the result's key in the outputs for programs.
std::string_view DisplayName(TResultId r);
// "kHz", "µs", "%", "A", "W".
std::string_view DisplayUnit(TResultId r);
// The symbol alone: "f_sw", "I_led_real", "efficiency".
std::string_view Symbol(TResultId r);

// "supply voltage V_in", "sense resistor R_sense": the quantity of a field.
std::string_view DisplayName(TEntryField field);
std::string_view DisplayUnit(TEntryField field);
// "minimum inductance L_min", "switching frequency f_sw": the result a label shows.
std::string_view DisplayName(TResultLabel label);

// What a check means, with the device's limits: "frequency above the 1 MHz
// maximum", "supply voltage below the 6 V minimum of REV3201".
std::string CheckWords(TCheck check, const TDesignState& nominal, double currentAccuracy, const TNumberFormat& format);

// What the window means by a colour: "marked as replaced or to be checked".
std::string_view ColourMeaning(TColour colour);
