#pragma once
// Messages made fit for one line of standard error.

#include <cstddef>
#include <string>
#include <string_view>

// A line longer than this many characters is cut: the values quoted in
// messages are cut far earlier (design/quoted_text.h); this bounds the rest.
inline constexpr std::size_t kErrorLineMaxChars = 1000;

// The message with every control character escaped (\n, \t, \r, \x1b, and
// \u0085 for those above 0x7f) and every byte that is not UTF-8 written as
// \xNN, so that nothing in it moves the terminal or starts a new line; cut
// with "…" after kErrorLineMaxChars characters.
std::string OneLine(std::string_view message);
