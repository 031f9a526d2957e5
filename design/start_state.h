#pragma once
// What the window shows when it has been built, and the start-up writes
// that put the start design into the entry fields.

#include <array>
#include <string_view>

#include "design/design_state.h"
#include "design/view.h"

// The entry fields' texts as laid out, before start-up replaces them.
inline constexpr std::array<std::string_view, kEntryFieldCount> kLayoutEntryTexts{
    "12.00", "6.80", "0.60", "0.700", "0.287", "47.000"};  // in TEntryField order

struct TLayoutLabel {
    std::string_view caption;
    TColour colour;
};

// The result labels as laid out: the results of the start design.
inline constexpr std::array<TLayoutLabel, kResultLabelCount> kLayoutLabels{{
    {"0.282 Ohm", TColour::clYellow},      // r_sense_calc
    {"23.690 \u00b5H", TColour::clYellow},  // L_calc
    {"0.1250 A", TColour::clAqua},         // i_led_pp
    {"0.705 A", TColour::clLime},          // i_led_real
    {"0.768 A", TColour::clAqua},          // i_sense_peak
    {"500 kHz", TColour::clLime},          // f_rev3201
    {"2.0 \u00b5s", TColour::clLime},       // t_pwm
    {"61 %", TColour::clLime},             // PWM_duty
    {"7.5 \u00b5s", TColour::clLime},       // T_a
    {"4.8 \u00b5s", TColour::clLime},       // T_b
}};

// The message window's lines as laid out (the first ends in a blank).
inline constexpr std::array<std::string_view, 2> kLayoutMessages{
    "Enter your design parameters into the relevant boxes and continue using ", "TAB ..."};

// The order in which start-up writes the start texts.
inline constexpr std::array<TEntryField, kEntryFieldCount> kStartWriteOrder{
    TEntryField::u_in, TEntryField::u_led, TEntryField::u_f,
    TEntryField::Lin, TEntryField::r_sense, TEntryField::i_led};

// Writes each field's start text (its initial quantity in the field's mask,
// with the view's separators) through the view; a differing text runs the
// field's change rule. Runs no recalculation.
void WriteStartTexts(TDesignState& state, TDesignView& view);
