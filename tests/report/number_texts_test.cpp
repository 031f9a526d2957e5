// The texts in which the analysis shows a value to a person.

#include <gtest/gtest.h>

#include <cmath>

#include "design/number_text.h"
#include "report/number_texts.h"
#include "report/setting_texts.h"

namespace {

TEST(SignificantText, FourDigitsAtLeastInEveryColumnCell) {
    const TNumberFormat point;
    const TNumberFormat comma{",", "."};
    const struct {
        double value;
        const TNumberFormat& format;
        std::string text;
    } cases[] = {
        {1162.3, point, "1,162"},
        {1234567.8, comma, "1.234.568"},
        {500.21, point, "500.2"},
        {0.70543, comma, "0,7054"},
        {0.125, point, "0.1250"},  // trailing zeros kept: the digits are significant
        {-2.5, point, "-2.500"},
        {0, point, "0.000"},  // zero losses (no DCR) read like their neighbours
        {-0.0, comma, "0,000"},
        {1.5e-5, point, "1.500E-5"},
        {NAN, point, std::string(kNotANumberText)},
    };
    for (const auto& c : cases) EXPECT_EQ(SignificantText(c.value, c.format), c.text) << c.value;
}

// A setting read back drops the zeros of its decimals, never of its exponent.
TEST(SettingText, DropsOnlyTheZerosOfTheDecimals) {
    const TNumberFormat point;
    const TNumberFormat comma{",", "."};
    const struct {
        double value;
        const TNumberFormat& format;
        const char* text;
    } cases[] = {
        {20, point, "20"},       {12.5, comma, "12,5"},     {0, point, "0"},
        {1e-10, point, "1E-10"}, {2.5e-11, comma, "2,5E-11"}, {1e20, point, "1E20"},
    };
    for (const auto& c : cases) EXPECT_EQ(SettingText(c.value, c.format), c.text) << c.value;
}

// A deviation in percent with its sign, none where it rounds to zero; none
// at all where the reference is too small to be divided by.
TEST(DeviationText, SignedUnlessItRoundsToZero) {
    const TNumberFormat point;
    const TNumberFormat comma{",", "."};
    EXPECT_EQ(DeviationText(500.211, 500.103, 1, point), "+0.022 %");
    EXPECT_EQ(DeviationText(61.3196, 61.328, 1, comma), "-0,014 %");
    EXPECT_EQ(DeviationText(0.7054349, 0.705435, 1, point), "0.000 %");
    EXPECT_EQ(DeviationText(0.7054351, 0.705435, 1, point), "0.000 %");
    EXPECT_EQ(DeviationText(1, 1e-9, 1, point), std::string(kNotANumberText));
}

}  // namespace
