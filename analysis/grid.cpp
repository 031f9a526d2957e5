#include "analysis/grid.h"

std::vector<double> GridValues(const TRange& range, int n) {
    if (!range.Varied()) return {range.low};
    using X = long double;
    std::vector<double> values(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) values[i] = double(X(range.low) + ((X(range.high) - X(range.low)) * i) / (n - 1));
    return values;
}

TGrid::TGrid(const std::array<TRange, kQuantityCount>& ranges, int gridSize) {
    for (int q = 0; q < kQuantityCount; ++q) {
        values_[q] = GridValues(ranges[q], gridSize);
        count_ *= values_[q].size();
    }
}

std::array<std::size_t, kQuantityCount> TGrid::DigitsOf(std::uint64_t index) const {
    std::array<std::size_t, kQuantityCount> digit{};
    for (int q = kQuantityCount - 1; q >= 0; --q) {
        digit[q] = index % values_[q].size();
        index /= values_[q].size();
    }
    return digit;
}

TPoint TGrid::PointAt(std::uint64_t index) const {
    const auto digit = DigitsOf(index);
    TPoint point;
    for (int q = 0; q < kQuantityCount; ++q) point[q] = values_[q][digit[q]];
    return point;
}
