/*
 * Builds a sweep from three decimal texts without binary rounding. Each text is read as digits and
 * a power-of-ten exponent, and all three are scaled to the smallest exponent among the nonzero
 * ones as __int128 units. The value count comes from whole-step integer division. ValueAt forms
 * from + i × step in those units, writes it back as decimal digits and rounds once to the nearest
 * double.
 */
#include "analysis/decimal_range.h"

#include <algorithm>
#include <optional>

#include "design/number_text.h"

namespace {

// A number of the program's syntax with "." (beyond the largest double it
// is none), read exactly, with no leading or trailing zeros in its digits
// (empty for zero).
std::optional<TDecimal> ReadDecimal(std::string_view text) {
    std::optional<TDecimal> d = ParseDecimal(text, ".");
    if (!d || !NearestDouble(*d)) return std::nullopt;
    // Leading zeros go, and each trailing zero moves into the exponent, so digits 1500 with
    // exponent -4 become 15 with exponent -2, the same value; a zero ends with no digits.
    d->digits.erase(0, d->digits.find_first_not_of('0'));
    while (!d->digits.empty() && d->digits.back() == '0') {
        d->digits.pop_back();
        ++d->exponent;
    }
    return d;
}


// digits x 10^(exponent - common), or nullopt when that needs too many digits.
std::optional<__int128> Scaled(const TDecimal& d, std::int64_t common) {
    // A zero is 0 at any exponent, and zeros are also left out when common is chosen.
    if (d.digits.empty()) return 0;
    const std::int64_t shift = d.exponent - common;
    // common is the smallest exponent among the nonzero numbers, so shift is never negative here;
    // 15 × 10^-2 at common -3 becomes 150.
    if (static_cast<int>(d.digits.size()) + shift > kMaxRangeDigits) return std::nullopt;
    __int128 value = 0;
    for (char c : d.digits) value = value * 10 + (c - '0');
    for (std::int64_t k = 0; k < shift; ++k) value *= 10;
    return d.negative ? -value : value;
}

std::string ToText(__int128 value) {
    const bool negative = value < 0;
    // Negating through the unsigned type keeps even the most negative value representable.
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

std::optional<TRangeProblem> TDecimalRange::Set(std::string_view fromText, std::string_view toText,
                                                std::string_view stepText) {
    using TKind = TRangeProblem::TKind;
    const auto from = ReadDecimal(fromText);
    const auto to = ReadDecimal(toText);
    const auto step = ReadDecimal(stepText);
    if (!from) return TRangeProblem{TKind::FromNotANumber, false, {}};
    if (!to) return TRangeProblem{TKind::ToNotANumber, false, {}};
    if (!step) return TRangeProblem{TKind::StepNotANumber, false, {}};
    // The step must be nonzero, which also makes sure the loop below sets common.
    if (step->digits.empty()) return TRangeProblem{TKind::StepZero, false, {}};

    std::int64_t common = 0;
    bool first = true;
    for (const TDecimal* d : {&*from, &*to, &*step}) {
        if (d->digits.empty()) continue;
        common = first ? d->exponent : std::min(common, d->exponent);
        first = false;
    }
    const auto f = Scaled(*from, common);
    const auto t = Scaled(*to, common);
    const auto s = Scaled(*step, common);
    if (!f || !t || !s) return TRangeProblem{TKind::TooManyDigits, false, {}};

    const __int128 span = *t - *f;
    // A span of zero accepts any step and gives one value.
    if (span != 0 && (span < 0) != (*s < 0)) return TRangeProblem{TKind::StepAway, span > 0, {}};
    // Division truncates toward zero. For 0 to 1 by 0.3 the units are tenths: 0, 10 and 3, which
    // give 3 whole steps and the values 0, 0.3, 0.6 and 0.9.
    const __int128 steps = span / *s;  // whole steps; the end is included when it falls on one
    // There are steps + 1 values, so this rejects counts above kMaxSweepRows; the count is
    // reported as text.
    if (steps >= static_cast<__int128>(kMaxSweepRows)) return TRangeProblem{TKind::TooManyValues, false, ToText(steps + 1)};
    // The members change only after every check has passed.
    from_ = *f;
    step_ = *s;
    exponent_ = static_cast<int>(common);
    count_ = static_cast<std::size_t>(steps) + 1;
    return std::nullopt;
}

double TDecimalRange::ValueAt(std::size_t i) const {
    const __int128 units = from_ + static_cast<__int128>(i) * step_;
    std::string digits = ToText(units);
    // The sign is split off because NearestDouble takes it apart from the digits.
    const bool negative = digits.front() == '-';
    if (negative) digits.erase(0, 1);
    return *NearestDouble({negative, digits, exponent_});  // at most 36 digits: always finite
}
