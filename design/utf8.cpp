/*
 * Checks UTF-8 strictly, and counts and cuts texts by code points. Only IsValidUtf8 checks
 * anything; the other functions trust their input to be well formed.
 */
#include "design/utf8.h"

namespace {
// A byte 10xxxxxx continues a character rather than starting one.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = text[i];
        std::size_t length = 0;
        char32_t cp = 0;
        // The lead byte gives the length and the first payload bits. A stray continuation byte or
        // a byte of 0xF8 and above is rejected.
        if (c < 0x80) length = 1, cp = c;
        else if ((c & 0xE0) == 0xC0) length = 2, cp = c & 0x1F;
        else if ((c & 0xF0) == 0xE0) length = 3, cp = c & 0x0F;
        else if ((c & 0xF8) == 0xF0) length = 4, cp = c & 0x07;
        else return false;
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = text[i + k];
            if (!IsContinuation(next)) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Indexed by length, so an over-long encoding fails: C0 80 decodes to 0, which is below
        // 0x80. Surrogates and values past 0x10FFFF fail too.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if (!IsContinuation(c)) ++count;
    return count;
}

std::size_t FirstCodePointLength(std::string_view text) {
    // Starts at 1 without looking at text[0], so the text must not be empty.
    std::size_t length = 1;
    while (length < text.size() && IsContinuation(static_cast<unsigned char>(text[length]))) ++length;
    return length;
}

std::string_view CutToCodePoints(std::string_view text, std::size_t maxChars) {
    std::size_t end = 0;
    for (std::size_t chars = 0; end < text.size() && chars < maxChars; ++chars)
        end += FirstCodePointLength(text.substr(end));
    return text.substr(0, end);
}
