/*
 * Maps each result label to a mask and a unit suffix, and builds the label's text from a value.
 */
#include "design/result_texts.h"

#include <array>

namespace {
// The rows are read through IndexOf(label), so their order must follow the labels' indices. For
// example, f_rev3201 shows 1234.6 as "1,235 kHz" with the default separators.
constexpr std::array<TResultLabelFormat, kResultLabelCount> kFormats{{
    {TMask::Fixed3, " Ohm"},      // r_sense_calc
    {TMask::Fixed3, " \u00b5H"},  // L_calc
    {TMask::Fixed4, " A"},        // i_led_pp
    {TMask::Fixed3, " A"},        // i_led_real
    {TMask::Fixed3, " A"},        // i_sense_peak
    {TMask::Grouped0, " kHz"},    // f_rev3201
    {TMask::Fixed1, " \u00b5s"},  // t_pwm
    {TMask::Fixed0, " %"},        // PWM_duty
    {TMask::Fixed1, " \u00b5s"},  // T_a
    {TMask::Fixed1, " \u00b5s"},  // T_b
}};
}  // namespace

const TResultLabelFormat& ResultLabelFormat(TResultLabel label) { return kFormats[IndexOf(label)]; }

std::string ResultText(TResultLabel label, double value, const TNumberFormat& format) {
    const TResultLabelFormat& f = ResultLabelFormat(label);
    return FormatNumber(value, f.mask, format) + f.suffix;
}
