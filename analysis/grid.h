#pragma once
// The grid of the analysis: each varied quantity takes N evenly spaced
// values from its low to its high end, both included; the others keep
// their one value. Points are numbered in grid order, the last varied
// quantity changing fastest. The values are formed when visited, never
// held: a grid of ten million values along one quantity costs no memory.

#include <array>
#include <cstdint>
#include <vector>

#include "analysis/analysis_settings.h"
#include "analysis/quantities.h"

// Value i of n: low + ((high − low) × i) / (n − 1), formed in extended
// precision and rounded once; low where the range is not varied.
inline double GridValue(const TRange& range, std::uint64_t i, std::uint64_t n) {
    if (!range.Varied()) return range.low;
    using X = long double;
    return double(X(range.low) + ((X(range.high) - X(range.low)) * X(i)) / X(n - 1));
}

// All n values of a range (one where it is not varied), for short lists.
std::vector<double> GridValues(const TRange& range, int n);

class TGrid {
public:
    TGrid(const std::array<TRange, kQuantityCount>& ranges, int gridSize);

    std::uint64_t Count() const { return count_; }
    // How many values quantity q takes: the grid size, or 1 where not varied.
    std::uint64_t ValueCount(TQuantity q) const { return sizes_[IndexOf(q)]; }
    double Value(TQuantity q, std::uint64_t i) const { return ValueOf(IndexOf(q), i); }
    TPoint PointAt(std::uint64_t index) const;

    // Calls visit(index, point) for the points from..to-1 in grid order.
    template <class Visit>
    void Walk(std::uint64_t from, std::uint64_t to, Visit&& visit) const {
        if (from >= to) return;
        std::array<std::uint64_t, kQuantityCount> digit = DigitsOf(from);
        TPoint point;
        for (int q = 0; q < kQuantityCount; ++q) point[q] = ValueOf(q, digit[q]);
        for (std::uint64_t index = from;;) {
            visit(index, point);
            if (++index == to) return;
            // The odometer: the last quantity turns fastest.
            for (int q = kQuantityCount - 1; q >= 0; --q) {
                if (++digit[q] < sizes_[q]) {
                    point[q] = ValueOf(q, digit[q]);
                    break;
                }
                digit[q] = 0;
                point[q] = ranges_[q].low;
            }
        }
    }

private:
    double ValueOf(int q, std::uint64_t i) const { return GridValue(ranges_[q], i, sizes_[q]); }
    std::array<std::uint64_t, kQuantityCount> DigitsOf(std::uint64_t index) const;

    std::array<TRange, kQuantityCount> ranges_;
    std::array<std::uint64_t, kQuantityCount> sizes_;
    std::uint64_t count_ = 1;
};
