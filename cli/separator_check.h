#pragma once
// Which characters may separate the digits of the number texts: none that
// the number syntax reads as part of a number (a digit, a sign, the
// exponent's e or E), no control character, no whitespace but the space
// and the no-break spaces (U+00A0, U+202F, which locales group digits
// with), and the two separators differ.

#include <optional>
#include <string>
#include <string_view>

#include "design/number_text.h"

// Why one character cannot be a separator ("a digit"), or nullopt. The
// character is one code point of well-formed UTF-8.
std::optional<std::string> SeparatorCharacterProblem(std::string_view character);

// A sentence when the decimal and the thousands separator are the same.
std::optional<std::string> SeparatorPairProblem(const TNumberFormat& format);
