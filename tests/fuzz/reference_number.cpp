/*
 * Computes the oracle values independently of the design library: ReferenceParse checks the
 * grammar by hand and converts through strtod_l, while ReferenceFixedText and
 * ReferenceRoundTo15Digits round the exact 18 digits that Decimal18 takes from printf. PlusOne
 * carries a round-up through a digit string. Every conversion goes through the one "C" locale that
 * CLocale creates on first use, so the '.' in the plain texts built here is always the decimal
 * point.
 */
#include "tests/fuzz/reference_number.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

bool IsAsciiDigit(char c) { return '0' <= c && c <= '9'; }

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

// The 18 significant digits of a finite value and the power of ten of the
// first one, from printf (exact, round half to even).
struct TDecimal18 {
    bool negative = false;
    std::string digits;  // 18 digits
    int exponent = 0;
};

TDecimal18 Decimal18(double value) {
    char buffer[64];
    // "%.17e" prints one digit, the point and 17 more, so digits gets 18. For example, 1234.5
    // gives "1.23450000000000000e+03", digits "123450000000000000" and exponent 3.
    std::snprintf(buffer, sizeof buffer, "%.17e", value);
    TDecimal18 d;
    const char* p = buffer;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p)
        if (IsAsciiDigit(*p)) d.digits += *p;
    d.exponent = std::atoi(p + 1);
    return d;
}

// Adds one to a digit string; may grow it by one digit.
std::string PlusOne(std::string digits) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    // A carry out of every digit grows the string: "999" becomes "000" here and "1000" is
    // returned.
    if (i < 0) return "1" + digits;
    ++digits[i];
    return digits;
}

}  // namespace

double ReferenceStrtod(const std::string& text) { return strtod_l(text.c_str(), nullptr, CLocale()); }

TReferenceNumber ReferenceParse(std::string_view text, std::string_view separator) {
    const std::size_t end = text.size();
    std::size_t at = 0;
    auto skipSpaces = [&] {
        while (at < end && text[at] == ' ') at++;
    };
    auto takeDigits = [&](std::string& into) {
        while (at < end && IsAsciiDigit(text[at])) into.push_back(text[at++]);
    };

    skipSpaces();
    std::string sign;
    if (at < end && (text[at] == '-' || text[at] == '+')) sign = text[at++] == '-' ? "-" : "";

    std::string whole, fraction;
    takeDigits(whole);
    bool hasSeparator = false;
    if (!separator.empty() && end - at >= separator.size() && text.compare(at, separator.size(), separator) == 0) {
        hasSeparator = true;
        at += separator.size();
        takeDigits(fraction);
    }
    // A lone separator passes here with both parts empty, so "." reads as 0.
    if (whole.empty() && !hasSeparator) return {};

    long exponent = 0;
    if (at < end && (text[at] | 0x20) == 'e') {
        at++;
        bool minus = false;
        if (at < end && (text[at] == '-' || text[at] == '+')) minus = text[at++] == '-';
        for (; at < end && IsAsciiDigit(text[at]); at++) {
            // Stopping at 500 leaves the next digit in place: "1e5000" stops at 500 and fails the
            // end check, while "1e500" parses and then fails as infinity. An 'e' with no digits,
            // as in "1e", keeps exponent 0.
            if (exponent >= 500) break;  // the digit stays and fails the end check
            exponent = 10 * exponent + (text[at] - '0');
        }
        if (minus) exponent = -exponent;
    }
    skipSpaces();
    if (at != end) return {};

    // The 0 before 'e' keeps the text valid when the fraction is empty. With separator ',', "12,"
    // becomes "12.0e0" and "-3,5e2" becomes "-3.50e2".
    const std::string plain = sign + (whole.empty() ? "0" : whole) + "." + fraction + "0e" + std::to_string(exponent);
    errno = 0;
    const double value = ReferenceStrtod(plain);
    // Only overflow is refused; an underflow to zero or to a subnormal still counts as a number.
    if (std::isinf(value)) return {};
    return {true, value};
}

std::string ReferenceFixedText(double value, int decimals, bool grouped, std::string_view decimalSeparator,
                               std::string_view thousandsSeparator) {
    const TDecimal18 d = Decimal18(value);
    // All digits down to the mask's last decimal, as one integer string:
    // value ≈ kept × 10^-decimals, with the first dropped digit next.
    const int pointAfter = d.exponent + 1;  // digits before the decimal point
    // wanted is how many digits are kept. For 1234.5 with 2 decimals, the exponent is 3, so
    // pointAfter is 4, wanted is 6, kept is "123450" and firstDropped is '0'.
    const int wanted = pointAfter + decimals;
    std::string kept;
    char firstDropped = '0';
    if (wanted <= 0) {
        // With wanted 0 the first digit decides alone. For 0.006 with 2 decimals, firstDropped is
        // '6', so kept goes from "0" to "1" and the text is "0.01". With wanted below 0 the value
        // rounds to 0.
        firstDropped = wanted == 0 ? d.digits[0] : '0';
    } else if (wanted >= 18) {
        // Digits past the eighteenth count as 0, so this cut rounds digits that printf has already
        // rounded.
        kept = d.digits + std::string(wanted - 18, '0');
    } else {
        kept = d.digits.substr(0, wanted);
        firstDropped = d.digits[wanted];
    }
    if (kept.empty()) kept = "0";
    if (firstDropped >= '5') kept = PlusOne(kept);
    while (kept.size() < static_cast<std::size_t>(decimals) + 1) kept.insert(kept.begin(), '0');
    while (kept.size() > static_cast<std::size_t>(decimals) + 1 && kept[0] == '0') kept.erase(kept.begin());

    // The padding above leaves at least one whole digit: kept "1" with 2 decimals became "001", so
    // whole is "0" and fraction is "01".
    const std::string whole = kept.substr(0, kept.size() - decimals);
    const std::string fraction = kept.substr(kept.size() - decimals);
    const bool zero = kept.find_first_not_of('0') == std::string::npos;

    // An all-zero result drops the sign, so -0.001 with 2 decimals gives "0.00", never "-0.00".
    std::string text = d.negative && !zero ? "-" : "";
    for (std::size_t i = 0; i < whole.size(); i++) {
        const std::size_t left = whole.size() - i;
        // A separator goes before each digit after the first whose count of remaining whole digits
        // is a multiple of 3, so "1234567" gives "1,234,567".
        if (grouped && i > 0 && left % 3 == 0) text += thousandsSeparator;
        text += whole[i];
    }
    if (decimals > 0) {
        text += decimalSeparator;
        text += fraction;
    }
    return text;
}

double ReferenceRoundTo15Digits(double value) {
    const TDecimal18 d = Decimal18(value);
    std::string mantissa = d.digits.substr(0, 15);
    int exponent = d.exponent;
    // digits[15] is the sixteenth digit, the first one dropped.
    if (d.digits[15] >= '5') {
        mantissa = PlusOne(mantissa);
        // A carry turns fifteen 9s into the sixteen digits 10...0. Dropping one 0 and raising the
        // exponent keeps the value.
        if (mantissa.size() > 15) {
            mantissa.pop_back();
            exponent++;
        }
    }
    // The mantissa is a 15-digit integer, so its power is the exponent less 14: 1.5e20 gives
    // "150000000000000e6".
    const std::string plain = (d.negative ? "-" : "") + mantissa + "e" + std::to_string(exponent - 14);
    return ReferenceStrtod(plain);
}
