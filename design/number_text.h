#pragma once
// Number texts: the one number syntax of all entry fields and the format
// masks of every shown number. Both are independent of the C library's
// locale; the separators are passed in.

#include <optional>
#include <string>
#include <string_view>

#include "design/decimal_number.h"

struct TNumberFormat {
    std::string decimalSeparator = ".";   // one character, UTF-8
    std::string thousandsSeparator = ",";  // one character, UTF-8

    bool operator==(const TNumberFormat&) const = default;
};

struct TParsedNumber {
    bool ok = false;
    double value = 0;
};

// Spaces (code 32 only) around an optional sign, digits with at most one
// decimal separator (at least one of the two), an optional exponent
// (E/e, sign, digits while the exponent read is below 500). The value is
// the correctly rounded double; overflow fails, underflow gives 0.
TParsedNumber ParseNumber(std::string_view text, std::string_view decimalSeparator);
// The same syntax read exactly, before rounding to a double.
std::optional<TDecimal> ParseDecimal(std::string_view text, std::string_view decimalSeparator);

// The masks "0.00", "0.000", "0.0000", "0.0", "0" and "#,##0".
enum class TMask { Fixed2, Fixed3, Fixed4, Fixed1, Fixed0, Grouped0 };

// Shown instead of a number for a value that is not finite.
inline constexpr std::string_view kNotANumberText = "\u2014";

// The value taken to 18 significant digits, then cut at the mask's last
// decimal, half away from zero; from 1e18 up in magnitude the general
// format (up to 15 significant digits, "E" and the exponent).
std::string FormatNumber(double value, TMask mask, const TNumberFormat& format);
