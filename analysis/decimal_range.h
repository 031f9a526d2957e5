#pragma once
// The values of a sweep: from, from + step, from + 2 step, ... up to `to`,
// computed exactly in decimal from the numbers as written, so that 0.1 to
// 0.3 by 0.1 gives 0.1, 0.2 and 0.3 (not 0.30000000000000004), there is
// no drift, and the end is included exactly when it falls on a step.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t kMaxSweepRows = 100000;

// Why three texts make no range.
struct TRangeProblem {
    enum class TKind {
        FromNotANumber, ToNotANumber, StepNotANumber,
        StepZero,
        TooManyDigits,  // they need more than kMaxRangeDigits digits in common
        StepAway,       // the step points away from the end
        TooManyValues,  // more than kMaxSweepRows values
    };
    TKind kind;
    bool stepMustBePositive = false;  // StepAway
    std::string valueCount;           // TooManyValues: the count, in decimal (it may exceed 64 bits)
};

// Digits a range's three numbers may need in common: every sum and product
// stays inside __int128.
inline constexpr int kMaxRangeDigits = 36;

class TDecimalRange {
public:
    // The range of the three texts, or the problem; the range is unchanged then.
    std::optional<TRangeProblem> Set(std::string_view from, std::string_view to, std::string_view step);

    std::size_t Count() const { return count_; }
    // The double nearest to the exact decimal from + i * step.
    double ValueAt(std::size_t i) const;

private:
    __int128 from_ = 0;  // in units of 10^exponent_
    __int128 step_ = 0;
    int exponent_ = 0;
    std::size_t count_ = 0;
};
