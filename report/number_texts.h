#pragma once
// Numbers as the analysis and the reports show them to a person, with the
// user's separators. (The entry fields and result labels have their masks
// in design/number_text.h; the texts programs read are in cli/.)

#include <string>
#include <string_view>

#include "design/number_text.h"

// A number text without the trailing zeros of its decimals, and without
// the separator when no decimal is left (12.50 -> 12.5, 20.00 -> 20,
// 1.000E-10 -> 1E-10: never the zeros of an exponent).
std::string WithoutTrailingZeros(std::string text, const TNumberFormat& format);

// At least four significant digits, the integer part grouped, no exponent
// between 1e-4 and 1e15 (1,162, 500.2, 0.7054, 0.1250, 0.000); "—" when not
// finite.
std::string SignificantText(double value, const TNumberFormat& format);
// The same followed by a space and the unit.
std::string ValueText(double value, std::string_view unit, const TNumberFormat& format);

// Six significant digits and the unit, for figures that agree far beyond
// four (a simulation beside its closed form): "452.640 kHz" → "452.64 kHz".
std::string PreciseText(double value, std::string_view unit, const TNumberFormat& format);
// How far value lies from reference, in % with three decimals and a sign
// ("+0.012 %"); "—" where reference is no more than a millionth of scale.
std::string DeviationText(double value, double reference, double scale, const TNumberFormat& format);

// A number as a person types a setting: four significant digits at least,
// without trailing zeros (5, 0.05, 1E-10).
std::string SettingText(double value, const TNumberFormat& format);

// A limit such as 4.5 V or 1.15 MHz: up to three decimals, no trailing zeros.
std::string LimitText(double value, const TNumberFormat& format);

// An offset from a nominal value in percent: "−20 %", "+1 %", "0 %".
std::string OffsetText(double value, double nominal, const TNumberFormat& format);
