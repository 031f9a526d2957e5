// The standard value series and the neighbours of a target.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/e_series.h"

namespace {

TEST(ESeries, TablesAreTheStandardSeries) {
    // E96 values are 10^(i/96) to three digits throughout.
    const auto e96 = ESeriesDigits(TESeries::E96);
    ASSERT_EQ(e96.size(), 96u);
    for (std::size_t i = 0; i < e96.size(); ++i)
        EXPECT_EQ(e96[i], std::lround(100 * std::pow(10.0, i / 96.0))) << i;
    // E12 is every other E24 value, E6 every other E12 value.
    const auto e24 = ESeriesDigits(TESeries::E24);
    const auto e12 = ESeriesDigits(TESeries::E12);
    const auto e6 = ESeriesDigits(TESeries::E6);
    ASSERT_EQ(e24.size(), 24u);
    ASSERT_EQ(e12.size(), 12u);
    ASSERT_EQ(e6.size(), 6u);
    for (std::size_t i = 0; i < e12.size(); ++i) EXPECT_EQ(e12[i], e24[2 * i]);
    for (std::size_t i = 0; i < e6.size(); ++i) EXPECT_EQ(e6[i], e12[2 * i]);
    // The E24 values that differ from 10^(i/24) rounded.
    EXPECT_EQ((std::vector<int>(e24.begin(), e24.end())),
              (std::vector<int>{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91}));
}

struct TNeighbourCase {
    TESeries series;
    double target, below, above;
};

TEST(ESeries, NeighboursAreTheDoublesOfTheDecimalValues) {
    const TNeighbourCase cases[] = {
        {TESeries::E24, 0.2821428571428572, 0.27, 0.3},
        {TESeries::E96, 0.2821428571428572, 0.28, 0.287},
        {TESeries::E96, 0.287, 0.287, 0.287},  // a series value is its own neighbour
        {TESeries::E12, 23.689862473439742, 22, 27},
        {TESeries::E6, 23.689862473439742, 22, 33},
        {TESeries::E24, 0.0999, 0.091, 0.1},  // across a decade
        {TESeries::E24, 9.2, 9.1, 10},
        {TESeries::E6, 1000, 1000, 1000},
        {TESeries::E96, 0.003889, 0.00383, 0.00392},
        {TESeries::E12, 98000, 82000, 100000},
    };
    for (const TNeighbourCase& c : cases) {
        const auto n = ESeriesNeighbours(c.series, c.target);
        ASSERT_TRUE(n.has_value()) << c.target;
        EXPECT_EQ(n->below, c.below) << ESeriesName(c.series) << " " << c.target;
        EXPECT_EQ(n->above, c.above) << ESeriesName(c.series) << " " << c.target;
    }
    for (double bad : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) EXPECT_FALSE(ESeriesNeighbours(TESeries::E12, bad)) << bad;
}

}  // namespace
