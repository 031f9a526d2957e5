#pragma once
// A text the user gave, quoted in a message for a person: in single
// quotes, cut after 60 characters with "…" so that a stray megabyte never
// floods the message, and its control characters escaped (\n, \x1b) so
// that it never breaks the message's line.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kQuotedTextMaxChars = 60;

std::string QuotedText(std::string_view text);
