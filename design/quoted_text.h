#pragma once
// A text the user gave, quoted in a message for a person: in single
// quotes, and cut after 60 characters with "…" so that a stray megabyte
// never floods the message.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kQuotedTextMaxChars = 60;

std::string QuotedText(std::string_view text);
