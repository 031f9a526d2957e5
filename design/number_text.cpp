#include "design/number_text.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<TDecimal> ParseDecimal(std::string_view text, std::string_view decimalSeparator) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;

    TDecimal d;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        d.negative = text[i] == '-';
        ++i;
    }

    std::int64_t fractionDigits = 0;
    bool tookSomething = false;
    while (i < n && IsDigit(text[i])) {
        d.digits += text[i++];
        tookSomething = true;
    }
    if (!decimalSeparator.empty() && text.substr(i, decimalSeparator.size()) == decimalSeparator) {
        i += decimalSeparator.size();
        tookSomething = true;
        while (i < n && IsDigit(text[i])) {
            d.digits += text[i++];
            ++fractionDigits;
        }
    }
    if (!tookSomething) return std::nullopt;

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        while (i < n && IsDigit(text[i]) && exponent < 500) exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent) exponent = -exponent;
    }

    while (i < n && text[i] == ' ') ++i;
    if (i != n) return std::nullopt;
    d.exponent = exponent - fractionDigits;
    return d;
}

TParsedNumber ParseNumber(std::string_view text, std::string_view decimalSeparator) {
    const std::optional<TDecimal> decimal = ParseDecimal(text, decimalSeparator);
    if (!decimal) return {false, 0};
    const std::optional<double> value = NearestDouble(*decimal);
    if (!value) return {false, 0};
    return {true, *value};
}

namespace {

struct TMaskShape {
    int decimals;
    bool grouped;
};

TMaskShape ShapeOf(TMask mask) {
    switch (mask) {
        case TMask::Fixed2: return {2, false};
        case TMask::Fixed3: return {3, false};
        case TMask::Fixed4: return {4, false};
        case TMask::Fixed1: return {1, false};
        case TMask::Fixed0: return {0, false};
        case TMask::Grouped0: return {0, true};
    }
    return {0, false};
}

constexpr int kSignificant = 18;

// The value correctly rounded to 18 significant digits: d0.d1...d17 × 10^exponent.
struct TDigits18 {
    bool negative;
    char digits[kSignificant];
    int exponent;
};

TDigits18 Digits18(double value) {
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                      kSignificant - 1);
    TDigits18 d{};
    const char* p = buffer;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    int k = 0;
    for (; p < result.ptr && *p != 'e'; ++p)
        if (IsDigit(*p)) d.digits[k++] = *p;
    ++p;  // 'e'
    std::from_chars(*p == '+' ? p + 1 : p, result.ptr, d.exponent);
    return d;
}

// Adds one unit in the last of length decimal digits; returns whether the
// carry ran out of the first digit (they were all 9 and are now all 0).
bool AddOneUnit(char* digits, int length) {
    for (int i = length - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

std::string GeneralFormat(const TDigits18& d, const TNumberFormat& format) {
    constexpr int kShown = 15;
    std::string mantissa(d.digits, kShown);
    int exponent = d.exponent;
    if (d.digits[kShown] >= '5' && AddOneUnit(mantissa.data(), kShown)) {
        mantissa.front() = '1';  // 9.99...9 rounds up to 10: one more in the exponent
        ++exponent;
    }
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    std::string text = d.negative ? "-" : "";
    text += mantissa[0];
    if (mantissa.size() > 1) text += format.decimalSeparator + mantissa.substr(1);
    text += 'E' + std::to_string(exponent);
    return text;
}

}  // namespace

std::string FormatNumber(double value, TMask mask, const TNumberFormat& format) {
    if (!std::isfinite(value)) return std::string(kNotANumberText);
    const TDigits18 d = Digits18(value);
    if (std::fabs(value) >= 1e18) return GeneralFormat(d, format);

    const TMaskShape shape = ShapeOf(mask);
    // The shown value in units of the mask's last decimal, as decimal
    // digits: the 18 digits down to that decimal, plus one unit when the
    // first dropped digit is 5 or more. Below 1e18 it has at most 23 digits.
    char units[32];
    int length = 0;
    const int kept = d.exponent + shape.decimals + 1;
    if (kept >= kSignificant) {
        std::memcpy(units, d.digits, kSignificant);
        std::memset(units + kSignificant, '0', kept - kSignificant);
        length = kept;
    } else {
        if (kept > 0) {
            std::memcpy(units + 1, d.digits, kept);  // units[0] is room for a carry
            length = kept;
        }
        units[0] = '0';
        if (kept >= 0 && d.digits[kept] >= '5') AddOneUnit(units, length + 1);
        ++length;  // include units[0]
    }
    // Strip leading zeros, then pad to at least one integer digit.
    int first = 0;
    while (first < length && units[first] == '0') ++first;
    const bool shownZero = first == length;
    const int digits = std::max(length - first, shape.decimals + 1);
    const int integerDigits = digits - shape.decimals;

    std::string text;
    text.reserve(digits + 8 + integerDigits / 3 * format.thousandsSeparator.size());
    if (d.negative && !shownZero) text += '-';
    for (int k = 0; k < digits; ++k) {
        const int source = length - digits + k;  // may be left of the stored digits: a padding zero
        if (k == integerDigits) text += format.decimalSeparator;
        else if (shape.grouped && k > 0 && k < integerDigits && (integerDigits - k) % 3 == 0) text += format.thousandsSeparator;
        text += source >= first ? units[source] : '0';
    }
    return text;
}
