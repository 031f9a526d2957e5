#include "decimal_range.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "number_text.h"

namespace {

// A decimal number as written: an integer and a power of ten.
struct TDecimal {
    bool negative = false;
    std::string digits;  // no leading zeros; empty for zero
    int exponent = 0;    // value = digits x 10^exponent
};

// The program's number syntax with "." (what ParseNumber accepts, so no
// inf, nan or hex), read exactly instead of rounded to a double.
std::optional<TDecimal> ReadDecimal(std::string_view text) {
    if (!ParseNumber(text, ".").ok) return std::nullopt;
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    text = text.substr(first, last - first + 1);
    TDecimal d;
    std::size_t i = 0;
    if (text[i] == '+' || text[i] == '-') d.negative = text[i++] == '-';
    int fractionDigits = 0;
    bool inFraction = false;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            inFraction = true;
            continue;
        }
        if (!(d.digits.empty() && text[i] == '0')) d.digits += text[i];
        if (inFraction) ++fractionDigits;
    }
    int exponent = 0;
    if (i < text.size()) {
        std::string_view e = text.substr(i + 1);
        const bool negativeExponent = !e.empty() && e.front() == '-';
        if (!e.empty() && (e.front() == '-' || e.front() == '+')) e.remove_prefix(1);
        if (!e.empty()) std::from_chars(e.data(), e.data() + e.size(), exponent);  // below 500 by the syntax
        if (negativeExponent) exponent = -exponent;
    }
    d.exponent = exponent - fractionDigits;
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.exponent;
    }
    return d;
}

constexpr int kMaxDigits = 36;  // keeps every sum and product inside __int128

// digits x 10^(exponent - common), or nullopt when that needs too many digits.
std::optional<__int128> Scaled(const TDecimal& d, int common) {
    if (d.digits.empty()) return 0;
    const int shift = d.exponent - common;
    if (static_cast<int>(d.digits.size()) + shift > kMaxDigits) return std::nullopt;
    __int128 value = 0;
    for (char c : d.digits) value = value * 10 + (c - '0');
    for (int k = 0; k < shift; ++k) value *= 10;
    return d.negative ? -value : value;
}

std::string ToText(__int128 value) {
    const bool negative = value < 0;
    unsigned __int128 magnitude = negative ? -static_cast<unsigned __int128>(value) : value;
    std::string out;
    do {
        out += static_cast<char>('0' + static_cast<int>(magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) out += '-';
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace

bool TDecimalRange::Set(std::string_view fromText, std::string_view toText, std::string_view stepText,
                        std::string& error) {
    const auto from = ReadDecimal(fromText);
    const auto to = ReadDecimal(toText);
    const auto step = ReadDecimal(stepText);
    if (!from) return error = "--from '" + std::string(fromText) + "' is not a number", false;
    if (!to) return error = "--to '" + std::string(toText) + "' is not a number", false;
    if (!step) return error = "--step '" + std::string(stepText) + "' is not a number", false;
    if (step->digits.empty()) return error = "--step must not be 0", false;

    int common = 0;
    bool first = true;
    for (const TDecimal* d : {&*from, &*to, &*step}) {
        if (d->digits.empty()) continue;
        common = first ? d->exponent : std::min(common, d->exponent);
        first = false;
    }
    const auto f = Scaled(*from, common);
    const auto t = Scaled(*to, common);
    const auto s = Scaled(*step, common);
    if (!f || !t || !s)
        return error = "--from, --to and --step differ by too many decimal places (at most " +
                       std::to_string(kMaxDigits) + " digits between them)",
               false;

    const __int128 span = *t - *f;
    if (span != 0 && (span < 0) != (*s < 0))
        return error = std::string("--step ") + std::string(stepText) + " goes away from --to " + std::string(toText) +
                       " (it must be " + (span > 0 ? "positive" : "negative") + ")",
               false;
    const __int128 steps = span / *s;  // whole steps; the end is included when it falls on one
    if (steps >= static_cast<__int128>(kMaxSweepRows))
        return error = "the range has " + ToText(steps + 1) + " values, more than the " +
                       std::to_string(kMaxSweepRows) + " a sweep allows",
               false;
    from_ = *f;
    step_ = *s;
    exponent_ = common;
    count_ = static_cast<std::size_t>(steps) + 1;
    return true;
}

double TDecimalRange::ValueAt(std::size_t i) const {
    const std::string text = ToText(from_ + static_cast<__int128>(i) * step_) + "e" + std::to_string(exponent_);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);  // correctly rounded, locale-free
    return value;
}
