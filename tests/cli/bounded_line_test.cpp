// Script lines read with a bound: exactly the lines getline gives, around
// the reader's chunk size too, and a line past the bound refused.

#include <gtest/gtest.h>

#include <sstream>

#include "cli/bounded_line.h"

namespace {

constexpr std::size_t kMax = 10000;

// The lines of text, or "<too long>" / "<failed>" where reading stopped.
std::vector<std::string> ReadAll(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    std::string line;
    for (;;) {
        switch (ReadBoundedLine(in, line, kMax)) {
            case TLineRead::Line: lines.push_back(line); continue;
            case TLineRead::End: return lines;
            case TLineRead::TooLong: lines.push_back("<too long>"); return lines;
            case TLineRead::Failed: lines.push_back("<failed>"); return lines;
        }
    }
}

TEST(BoundedLine, GivesTheLinesOfTheText) {
    using L = std::vector<std::string>;
    EXPECT_EQ(ReadAll(""), L{});
    EXPECT_EQ(ReadAll("\n"), L{""});
    EXPECT_EQ(ReadAll("a\n\nb"), (L{"a", "", "b"}));
    EXPECT_EQ(ReadAll("a\r\nb\n"), (L{"a\r", "b"}));
    // Lines that end at, before and after the reader's 4096-byte chunks.
    for (std::size_t n : {std::size_t{4094}, 4095ul, 4096ul, 4097ul, 8190ul, 8191ul, 8192ul, kMax}) {
        const std::string a(n, 'a');
        EXPECT_EQ(ReadAll(a + "\nb\n"), (L{a, "b"})) << n;
        EXPECT_EQ(ReadAll(a), L{a}) << n;
    }
    EXPECT_EQ(ReadAll("a\n" + std::string(kMax + 1, 'x') + "\nb\n"), (L{"a", "<too long>"}));
}

}  // namespace
