// The texts that the subcommands paste to enter a value.

#include <gtest/gtest.h>

#include <cmath>

#include "design/number_text.h"
#include "analysis/value_text.h"

namespace {

// Each case gives the value, the decimal separator and the length bound, with the exact text
// expected and whether that text fits the bound.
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
    // Besides the expected text, each case checks that ParseNumber with the same separator reads
    // the text back to exactly the same double, so even a text that does not fit must round-trip;
    // 0.1 + 0.2 comes back only from all of its digits.
    for (const TTextCase& c : cases) {
        const TValueText t = EntryTextForValue(c.value, c.separator, c.maxLength);
        EXPECT_EQ(t.text, c.text) << c.value;
        EXPECT_EQ(t.fits, c.fits) << c.value;
        const TParsedNumber back = ParseNumber(t.text, c.separator);
        EXPECT_TRUE(back.ok && back.value == c.value) << t.text;
    }
}

}  // namespace
