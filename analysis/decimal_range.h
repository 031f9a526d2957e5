#pragma once
// The values of a sweep: from, from + step, from + 2 step, ... up to `to`,
// computed exactly in decimal from the numbers as written, so that 0.1 to
// 0.3 by 0.1 gives 0.1, 0.2 and 0.3 (not 0.30000000000000004), there is
// no drift, and the end is included exactly when it falls on a step.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kMaxSweepRows = 100000;

class TDecimalRange {
public:
    // On failure returns false and sets error to one line naming the problem.
    bool Set(std::string_view from, std::string_view to, std::string_view step, std::string& error);

    std::size_t Count() const { return count_; }
    // The double nearest to the exact decimal from + i * step.
    double ValueAt(std::size_t i) const;

private:
    __int128 from_ = 0;  // in units of 10^exponent_
    __int128 step_ = 0;
    int exponent_ = 0;
    std::size_t count_ = 0;
};
