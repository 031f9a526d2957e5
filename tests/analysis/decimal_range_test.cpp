// The values of a sweep range and its limits.

#include <gtest/gtest.h>

#include "analysis/decimal_range.h"

namespace {

struct TRangeCase {
    const char *from, *to, *step;
    std::size_t count;
    double last;
};

TEST(DecimalRange, CountsWholeStepsExactly) {
    const TRangeCase cases[] = {
        {"0.1", "0.3", "0.1", 3, 0.3},
        {"0", "1", "0.1", 11, 1.0},
        {"0", "0.99999", "0.1", 10, 0.9},  // just short of the end: excluded
        {"6", "20", "0.00014", 100001, 20.0},  // one too many
        {"1", "100000", "1", 100000, 100000},  // the largest sweep
        {"-1", "1", "0.5", 5, 1.0},
        {"5", "5", "-3", 1, 5.0},
        {"1e-3", "2e-3", "25e-5", 5, 0.002},
        {"12", "12.0000000000000000000001", "0.0000000000000000000001", 2, 12.0},
    };
    for (const TRangeCase& c : cases) {
        TDecimalRange range;
        const std::optional<TRangeProblem> problem = range.Set(c.from, c.to, c.step);
        if (c.count > kMaxSweepRows) {
            ASSERT_TRUE(problem) << c.from << " " << c.to << " " << c.step;
            EXPECT_EQ(problem->kind, TRangeProblem::TKind::TooManyValues);
            EXPECT_EQ(problem->valueCount, std::to_string(c.count));
            continue;
        }
        ASSERT_FALSE(problem);
        EXPECT_EQ(range.Count(), c.count) << c.from << " " << c.to << " " << c.step;
        EXPECT_EQ(range.ValueAt(range.Count() - 1), c.last) << c.from << " " << c.to << " " << c.step;
    }
}

TEST(DecimalRange, ValuesHaveNoDrift) {
    TDecimalRange range;
    ASSERT_FALSE(range.Set("0", "99.999", "0.001"));
    ASSERT_EQ(range.Count(), 100000u);
    // Each value is the double of its decimal, as if typed.
    EXPECT_EQ(range.ValueAt(70000), 70.0);
    EXPECT_EQ(range.ValueAt(300), 0.3);
    EXPECT_EQ(range.ValueAt(99999), 99.999);
}

}  // namespace
