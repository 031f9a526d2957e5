// The texts that the subcommands paste to enter a value, and the texts
// that the analysis shows a value in.

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/analysis_text.h"
#include "design/number_text.h"
#include "analysis/setting_texts.h"
#include "analysis/value_text.h"

namespace {

struct TTextCase {
    double value;
    const char* separator;
    std::size_t maxLength;
    const char* text;
    bool fits;
};

TEST(EntryTextForValue, PlainWhenItFitsElseTheShortestThatReadsBack) {
    const TTextCase cases[] = {
        {6.5, ".", 6, "6.5", true},
        {6.5, ",", 6, "6,5", true},
        {120, ".", 5, "120", true},
        {-0.25, ".", 5, "-0.25", true},
        {0, ".", 5, "0", true},
        {0.3, ".", 5, "0.3", true},  // the double's shortest digits, not 0.29999999999999999
        {0.0005, ".", 6, "0.0005", true},
        {0.0005, ".", 5, "5e-4", true},
        {0.0036, ".", 5, ".0036", true},  // ties in length keep the plainer form
        {0.6125, ",", 5, ",6125", true},
        {1.5e-5, ".", 5, "15e-6", true},
        {100000, ".", 5, "1e5", true},
        {123456, ".", 6, "123456", true},
        {1e300, ".", 5, "1e300", true},
        {0.12345, ".", 5, ".12345", false},
        {0.1 + 0.2, ".", 5, ".30000000000000004", false},
    };
    for (const TTextCase& c : cases) {
        const TValueText t = EntryTextForValue(c.value, c.separator, c.maxLength);
        EXPECT_EQ(t.text, c.text) << c.value;
        EXPECT_EQ(t.fits, c.fits) << c.value;
        const TParsedNumber back = ParseNumber(t.text, c.separator);
        EXPECT_TRUE(back.ok && back.value == c.value) << t.text;
    }
}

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

}  // namespace
