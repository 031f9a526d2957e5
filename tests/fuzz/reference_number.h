#pragma once
// Number rules written a second time, independently of the design library,
// as the oracle of the parser and formatter fuzz targets: a plain grammar
// check with the C library's correctly rounded conversion, and the mask
// rounding done on the exact decimal digits that printf gives.

#include <string>
#include <string_view>

struct TReferenceNumber {
    bool ok = false;
    double value = 0;
};

// Spaces, sign, digits with at most one separator, an exponent whose digits
// are taken while it is below 500, spaces, end of text. The value is the
// correctly rounded double; a value that rounds to infinity is no number.
TReferenceNumber ReferenceParse(std::string_view text, std::string_view decimalSeparator);

// The text of a value below 1e18 in magnitude with a fixed number of
// decimals: 18 significant digits, then cut at the last decimal with a
// half going up in magnitude; grouping of the integer digits by three.
std::string ReferenceFixedText(double value, int decimals, bool grouped, std::string_view decimalSeparator,
                               std::string_view thousandsSeparator);

// The value's 15 significant digits (18 first, then half up), as a double.
double ReferenceRoundTo15Digits(double value);

// strtod of a plain "C" locale number text such as "-12.5e3".
double ReferenceStrtod(const std::string& text);
