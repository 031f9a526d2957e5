/*
 * Sizes the grid per quantity and turns a grid index into its point by splitting the index into
 * mixed-radix digits, one per quantity.
 */
#include "analysis/grid.h"

std::vector<double> GridValues(const TRange& range, int n) {
    if (!range.Varied()) return {range.low};
    std::vector<double> values(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) values[i] = GridValue(range, static_cast<std::uint64_t>(i), static_cast<std::uint64_t>(n));
    return values;
}

TGrid::TGrid(const std::array<TRange, kQuantityCount>& ranges, int gridSize) : ranges_(ranges) {
    for (int q = 0; q < kQuantityCount; ++q) {
        sizes_[q] = ranges[q].Varied() ? static_cast<std::uint64_t>(gridSize) : 1;
        // The count is the product of the sizes: two varied quantities at grid size 10 give 100
        // points.
        count_ *= sizes_[q];
    }
}

std::array<std::uint64_t, kQuantityCount> TGrid::DigitsOf(std::uint64_t index) const {
    std::array<std::uint64_t, kQuantityCount> digit{};
    // Least significant digit first: with sizes 10 and 10 on the last two quantities, index 37
    // gives digits 3 and 7.
    for (int q = kQuantityCount - 1; q >= 0; --q) {
        digit[q] = index % sizes_[q];
        index /= sizes_[q];
    }
    return digit;
}

TPoint TGrid::PointAt(std::uint64_t index) const {
    const auto digit = DigitsOf(index);
    TPoint point;
    for (int q = 0; q < kQuantityCount; ++q) point[q] = ValueOf(q, digit[q]);
    return point;
}
