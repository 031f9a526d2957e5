#pragma once
// The grid of the analysis: each varied quantity takes N evenly spaced
// values from its low to its high end, both included; the others keep
// their one value. Points are numbered in grid order, the last varied
// quantity changing fastest.

#include <array>
#include <cstdint>
#include <vector>

#include "analysis/analysis_settings.h"
#include "analysis/quantities.h"

// Value i of n: low + ((high − low) × i) / (n − 1), formed in extended
// precision and rounded once; one value (low) where the range is not varied.
std::vector<double> GridValues(const TRange& range, int n);

class TGrid {
public:
    TGrid(const std::array<TRange, kQuantityCount>& ranges, int gridSize);

    std::uint64_t Count() const { return count_; }
    TPoint PointAt(std::uint64_t index) const;
    const std::vector<double>& Values(TQuantity q) const { return values_[IndexOf(q)]; }

    // Calls visit(index, point) for the points from..to-1 in grid order.
    template <class Visit>
    void Walk(std::uint64_t from, std::uint64_t to, Visit&& visit) const {
        if (from >= to) return;
        std::array<std::size_t, kQuantityCount> digit = DigitsOf(from);
        TPoint point;
        for (int q = 0; q < kQuantityCount; ++q) point[q] = values_[q][digit[q]];
        for (std::uint64_t index = from;;) {
            visit(index, point);
            if (++index == to) return;
            // The odometer: the last quantity turns fastest.
            for (int q = kQuantityCount - 1; q >= 0; --q) {
                if (++digit[q] < values_[q].size()) {
                    point[q] = values_[q][digit[q]];
                    break;
                }
                digit[q] = 0;
                point[q] = values_[q][0];
            }
        }
    }

private:
    std::array<std::size_t, kQuantityCount> DigitsOf(std::uint64_t index) const;

    std::array<std::vector<double>, kQuantityCount> values_;
    std::uint64_t count_ = 1;
};
