// Error messages made one line: nothing in them moves the terminal.

#include <gtest/gtest.h>

#include "cli/error_line.h"

namespace {

TEST(OneLine, EscapesControlsAndBytesThatAreNotUtf8AndCutsTheRest) {
    // Bytes that do not form valid UTF-8, such as stray lead or continuation bytes and overlong or
    // cut sequences, each become \xNN. The cut counts characters, not bytes: kErrorLineMaxChars -
    // 1 x's followed by two two-byte µ keeps the first µ and puts an ellipsis in place of the
    // second.
    const std::pair<std::string, std::string> cases[] = {
        {"R_sense 0.27 \u03a9, L 33 \u00b5H \u2212 \U0001F600", "R_sense 0.27 \u03a9, L 33 \u00b5H \u2212 \U0001F600"},
        {"a\nb\tc\rd\x1b[31m\x7f", "a\\nb\\tc\\rd\\x1b[31m\\x7f"},
        {"\u0085\u009b\u00a0", "\\u0085\\u009b\u00a0"},
        {"\xff\xc3(\xe2\x82\xc0\x80\xf0\x9f\x98", "\\xff\\xc3(\\xe2\\x82\\xc0\\x80\\xf0\\x9f\\x98"},
        {std::string(kErrorLineMaxChars, 'x'), std::string(kErrorLineMaxChars, 'x')},
        {std::string(kErrorLineMaxChars - 1, 'x') + "\u00b5\u00b5", std::string(kErrorLineMaxChars - 1, 'x') + "\u00b5\u2026"},
    };
    for (const auto& [message, line] : cases) EXPECT_EQ(OneLine(message), line);
}

}  // namespace
