#pragma once
// Just enough UTF-8 to count and cut texts by characters (code points).

#include <cstddef>
#include <string_view>

// Whether text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);
// Characters in well-formed UTF-8 text.
std::size_t CodePointCount(std::string_view text);
// Byte length of the first character of non-empty well-formed text.
std::size_t FirstCodePointLength(std::string_view text);
// The first maxChars characters of well-formed text.
std::string_view CutToCodePoints(std::string_view text, std::size_t maxChars);
