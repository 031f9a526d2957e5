/*
 * Finds a text for a double that the entry fields read back to the same bits, preferring plain
 * decimal. The shortest round-trip digits come from std::to_chars in scientific form. Plain and
 * exponent layouts are built from them, and each is verified through ParseNumber.
 */
#include "analysis/value_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "design/number_text.h"
#include "design/utf8.h"

namespace {

// The shortest digits that read back to value: value = 0.D x 10^point.
struct TDigits {
    bool negative = false;
    std::string digits;  // no leading or trailing zeros; "0" for zero
    int point = 0;
};

TDigits ShortestDigits(double value) {
    char buffer[40];
    // Scientific to_chars without a precision gives the shortest digits that round-trip; 40
    // characters hold any double this way.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    std::string_view text(buffer, end - buffer);  // like -1.2345e-07
    TDigits d;
    if (text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    const auto e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') d.digits += c;
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    // Skips a leading '+', which from_chars does not accept; a '-' is read as part of the
    // exponent.
    std::from_chars(exponentText.data() + (exponentText.front() == '+'), exponentText.data() + exponentText.size(),
                    exponent);
    // Example: 1.2345e-07 gives digits 12345 and point −6, that is 0.12345 × 10^−6.
    d.point = exponent + 1;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits == "0") d.point = 1;
    return d;
}

// Plain decimal: all digits written out, with a leading "0" before the
// separator when there is no integer digit (unless dropLeadingZero).
std::string PlainText(const TDigits& d, std::string_view separator, bool dropLeadingZero) {
    std::string out = d.negative ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    // Example with digits 12345: point −2 gives 0.0012345, point 7 gives 1234500, and point 2
    // gives 12.345.
    if (d.point <= 0) {
        if (!dropLeadingZero) out += '0';
        out += separator;
        out.append(static_cast<std::size_t>(-d.point), '0');
        out += d.digits;
    } else if (d.point >= n) {
        out += d.digits;
        out.append(static_cast<std::size_t>(d.point - n), '0');
    } else {
        out += d.digits.substr(0, d.point);
        out += separator;
        out += d.digits.substr(d.point);
    }
    return out;
}

// Mantissa with `before` digits before the separator, then the exponent.
std::string ExponentText(const TDigits& d, std::string_view separator, int before) {
    std::string out = d.negative ? "-" : "";
    out += d.digits.substr(0, before);
    if (before < static_cast<int>(d.digits.size())) {
        out += separator;
        out += d.digits.substr(before);
    }
    // Example: digits 12345 with point −6 give 1.2345e-7 with before 1, and .12345e-6 with before
    // 0.
    const int exponent = d.point - before;
    if (exponent != 0) {
        out += 'e';
        out += std::to_string(exponent);
    }
    return out;
}

bool ReadsBack(const std::string& text, double value, std::string_view separator) {
    const TParsedNumber parsed = ParseNumber(text, separator);
    // Compares bits rather than using ==, so −0 must read back as −0, not +0.
    return parsed.ok && std::memcmp(&parsed.value, &value, sizeof value) == 0;
}

}  // namespace

TValueText EntryTextForValue(double value, std::string_view decimalSeparator, std::size_t maxLength) {
    if (!std::isfinite(value)) return {};
    const TDigits d = ShortestDigits(value);
    const std::string plain = PlainText(d, decimalSeparator, false);
    // The plain form wins whenever it fits and reads back, even where an exponent form is shorter.
    if (CodePointCount(plain) <= maxLength && ReadsBack(plain, value, decimalSeparator)) return {plain, true};

    std::vector<std::string> candidates{plain, PlainText(d, decimalSeparator, true)};
    // Tries every split of the mantissa. On equal length the earlier candidate stays, so plain
    // forms win ties.
    for (int before = 0; before <= static_cast<int>(d.digits.size()); ++before)
        candidates.push_back(ExponentText(d, decimalSeparator, before));
    const std::string* best = nullptr;
    for (const std::string& candidate : candidates) {
        if (!ReadsBack(candidate, value, decimalSeparator)) continue;
        if (!best || CodePointCount(candidate) < CodePointCount(*best)) best = &candidate;
    }
    if (!best) return {plain, false};  // cannot happen for a finite value; reported as too long
    return {*best, CodePointCount(*best) <= maxLength};
}
