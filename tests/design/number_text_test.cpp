// The number syntax of the entry fields and the format masks.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "design/number_text.h"

namespace {

// One input text with its decimal separator, which may be a multibyte string. The value is
// compared only when ok is true.
struct ParseCase {
    const char* text;
    const char* separator;
    bool ok;
    double value;
};

class ParseNumberTest : public testing::TestWithParam<ParseCase> {};

// When parsing fails, parsed.value is not checked, so a failed parse may leave any value there.
TEST_P(ParseNumberTest, AcceptsExactlyTheSyntax) {
    const ParseCase& c = GetParam();
    const TParsedNumber parsed = ParseNumber(c.text, c.separator);
    EXPECT_EQ(parsed.ok, c.ok) << '"' << c.text << '"';
    if (c.ok) {
        EXPECT_EQ(parsed.value, c.value) << '"' << c.text << '"';
    }
}

// The table sets out the accepted syntax. Spaces around the number are trimmed, but tabs are
// refused. A lone separator is 0, and a dangling "e" or "e-" leaves the mantissa alone, as in "1e"
// giving 1. Results too large for a double are refused, while ones too small become 0. The other
// locale's separator, inf, nan and hex are all refused. A signed number is accepted with one sign
// only, placed right before the digits.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseNumberTest,
    testing::Values(
        ParseCase{"12", ".", true, 12}, ParseCase{"  12  ", ".", true, 12}, ParseCase{"12.5", ".", true, 12.5},
        ParseCase{".", ".", true, 0}, ParseCase{"5.", ".", true, 5}, ParseCase{".5", ".", true, 0.5},
        ParseCase{"+3", ".", true, 3}, ParseCase{"-0.25", ".", true, -0.25}, ParseCase{"1e", ".", true, 1},
        ParseCase{"1e-", ".", true, 1}, ParseCase{"1E+2", ".", true, 100}, ParseCase{"1e-3", ".", true, 0.001},
        ParseCase{".0009", ".", true, 0.0009}, ParseCase{"0.1", ".", true, 0.1},
        ParseCase{"12,5", ",", true, 12.5}, ParseCase{"12\xc2\xb7" "5", "\xc2\xb7", true, 12.5},
        // Exponent digits are taken while the exponent is below 500.
        ParseCase{"1e0000000000002", ".", true, 100}, ParseCase{"1e-4999", ".", true, 0},
        ParseCase{"0e4999", ".", true, 0}, ParseCase{"1e-400", ".", true, 0}, ParseCase{"5e-324", ".", true, 5e-324},
        ParseCase{"1e308", ".", true, 1e308}, ParseCase{"9e99", ".", true, 9e99},
        ParseCase{"0.00000000000000000000000000000000000000000000000000001e60", ".", true, 1e7},
        // Not numbers.
        ParseCase{"", ".", false, 0}, ParseCase{"-", ".", false, 0}, ParseCase{"   ", ".", false, 0},
        ParseCase{"1e5000", ".", false, 0}, ParseCase{"1e400", ".", false, 0}, ParseCase{"2e308", ".", false, 0},
        ParseCase{"1.2.3", ".", false, 0}, ParseCase{"1,000", ".", false, 0}, ParseCase{"1.5", ",", false, 0},
        ParseCase{"- 1", ".", false, 0}, ParseCase{"\t1", ".", false, 0}, ParseCase{"1\t", ".", false, 0},
        ParseCase{"inf", ".", false, 0}, ParseCase{"nan", ".", false, 0}, ParseCase{"0x10", ".", false, 0},
        ParseCase{"1e5 5", ".", false, 0}, ParseCase{"++1", ".", false, 0}, ParseCase{"e5", ".", false, 0},
        ParseCase{"1d", ".", false, 0}));

// Long inputs must round correctly. 9007199254740993 is 2^53 + 1, exactly halfway between two
// doubles, so a tie goes to the even 2^53. Any nonzero digit after it moves the result up to 2^53
// + 2.
TEST(ParseNumber, IsCorrectlyRoundedForLongDigitStrings) {
    // 0.1 written with 800 digits just above the halfway point between two doubles.
    std::string text = "0.1000000000000000055511151231257827021181583404541015625";
    // 700 zeros and a final 1 put the text just above the halfway point, yet the nearest double is
    // still 0.1.
    text += std::string(700, '0') + "1";
    EXPECT_EQ(ParseNumber(text, ".").value, 0.1);
    EXPECT_EQ(ParseNumber("9007199254740993", ".").value, 9007199254740992.0);  // tie to even
    EXPECT_EQ(ParseNumber("9007199254740993.000001", ".").value, 9007199254740994.0);
}

// A negative zero and a negative result that underflows to zero both keep the sign bit.
TEST(ParseNumber, KeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(ParseNumber("-0", ".").value));
    EXPECT_TRUE(std::signbit(ParseNumber("-1e-400", ".").value));
}

TEST(ParseNumber, IgnoresTheCLibraryLocale) {
    // The C locale of the process never decides the separator.
    EXPECT_EQ(ParseNumber("2.5", ".").value, 2.5);
    // With "." given, a comma is refused even if the process locale would read it as a decimal
    // point.
    EXPECT_FALSE(ParseNumber("2,5", ".").ok);
}

// A value, a mask that sets the decimals and grouping, and the exact text expected with the
// default separators.
struct FormatCase {
    double value;
    TMask mask;
    const char* text;
};

class FormatNumberTest : public testing::TestWithParam<FormatCase> {};

// Rounding works on the double's actual value, not on the decimal literal. 1.005 and 2.675 are
// stored slightly below the halfway point, so they round down to 1.00 and 2.67, while 0.125 is
// exact and gives 0.13.
TEST_P(FormatNumberTest, RoundsHalfAwayOnEighteenDigits) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, c.mask, TNumberFormat{}), c.text) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatNumberTest,
    testing::Values(
        FormatCase{0.125, TMask::Fixed2, "0.13"}, FormatCase{1.005, TMask::Fixed2, "1.00"},
        FormatCase{2.675, TMask::Fixed2, "2.67"}, FormatCase{12.345, TMask::Fixed2, "12.35"},
        FormatCase{12.125, TMask::Fixed2, "12.13"}, FormatCase{0.2495, TMask::Fixed3, "0.250"},
        FormatCase{0.0625, TMask::Fixed3, "0.063"}, FormatCase{-0.0625, TMask::Fixed3, "-0.063"},
        FormatCase{7.126, TMask::Fixed2, "7.13"}, FormatCase{0.7, TMask::Fixed3, "0.700"},
        FormatCase{-0.001, TMask::Fixed2, "0.00"}, FormatCase{-0.0, TMask::Fixed2, "0.00"},
        FormatCase{-0.5, TMask::Fixed0, "-1"}, FormatCase{-0.4, TMask::Fixed0, "0"},
        FormatCase{0.0004, TMask::Fixed3, "0.000"}, FormatCase{0.0005, TMask::Fixed3, "0.001"},
        FormatCase{99999, TMask::Fixed3, "99999.000"}, FormatCase{99999, TMask::Fixed0, "99999"},
        FormatCase{0.125, TMask::Fixed4, "0.1250"}, FormatCase{1.99915, TMask::Fixed1, "2.0"},
        FormatCase{999.5, TMask::Grouped0, "1,000"}, FormatCase{1128.4, TMask::Grouped0, "1,128"},
        FormatCase{-1234567.5, TMask::Grouped0, "-1,234,568"}, FormatCase{123, TMask::Grouped0, "123"},
        FormatCase{999999999999999872.0, TMask::Grouped0, "999,999,999,999,999,872"},
        FormatCase{1e17, TMask::Fixed2, "100000000000000000.00"},
        FormatCase{5e-324, TMask::Fixed3, "0.000"},
        // From 1e18 up: general format, 15 significant digits, no grouping.
        FormatCase{1e18, TMask::Grouped0, "1E18"}, FormatCase{1e20, TMask::Fixed2, "1E20"},
        FormatCase{1.5e300, TMask::Fixed3, "1.5E300"}, FormatCase{-1.234567890123456789e23, TMask::Fixed2, "-1.23456789012346E23"},
        FormatCase{9.999999999999999e20, TMask::Fixed2, "1E21"},
        FormatCase{std::numeric_limits<double>::max(), TMask::Fixed2, "1.79769313486232E308"},
        // Not finite: a dash, never garbage.
        FormatCase{std::numeric_limits<double>::infinity(), TMask::Fixed1, "\u2014"},
        FormatCase{-std::numeric_limits<double>::infinity(), TMask::Fixed1, "\u2014"},
        FormatCase{std::numeric_limits<double>::quiet_NaN(), TMask::Grouped0, "\u2014"}));

// Both separators come from the given TNumberFormat and may be multibyte. The general format takes
// the decimal separator too, and 1234.5 grouped rounds half away to 1.235.
TEST(FormatNumber, UsesTheGivenSeparators) {
    const TNumberFormat german{",", "."};
    EXPECT_EQ(FormatNumber(1234.5, TMask::Grouped0, german), "1.235");
    EXPECT_EQ(FormatNumber(12.0, TMask::Fixed2, german), "12,00");
    EXPECT_EQ(FormatNumber(1.5e20, TMask::Fixed2, german), "1,5E20");
    const TNumberFormat thinSpace{"\xc2\xb7", "\xe2\x80\xaf"};
    EXPECT_EQ(FormatNumber(1234567.25, TMask::Grouped0, thinSpace), "1\xe2\x80\xaf" "234\xe2\x80\xaf" "567");
    EXPECT_EQ(FormatNumber(0.25, TMask::Fixed1, thinSpace), "0\xc2\xb7" "3");
}

// Formatting, parsing the text and formatting again must give the same text, so a value shown in a
// field reads back to itself.
TEST(FormatNumber, ReadsBackToTheRoundedValue) {
    for (double v : {0.28, 6.8, 47.0, 12.0, 0.7, 20.847, 1567.329, 7.725}) {
        for (TMask mask : {TMask::Fixed2, TMask::Fixed3}) {
            const std::string text = FormatNumber(v, mask, TNumberFormat{});
            EXPECT_EQ(FormatNumber(ParseNumber(text, ".").value, mask, TNumberFormat{}), text);
        }
    }
}

}  // namespace
