/*
 * Decides whether one character may serve as a decimal or thousands separator, and whether the two
 * separators differ. The character is decoded from UTF-8 and refused if it is a digit, a sign or
 * an exponent letter. It is also refused if it is a control character or whitespace other than the
 * space and the no-break spaces.
 */
#include "cli/separator_check.h"

#include "design/quoted_text.h"

namespace {

// The byte count picks the decoding. For example, "\xC2\xA0" gives (0x02 << 6) | 0x20 = 0xA0.
char32_t CodePoint(std::string_view c) {
    const auto byte = [&c](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(c[k])); };
    switch (c.size()) {
        case 1: return byte(0);
        case 2: return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
        case 3: return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
        default: return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
    }
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Unicode's White_Space characters that are no control characters.
bool IsWhitespace(char32_t c) {
    return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

std::optional<std::string> SeparatorCharacterProblem(std::string_view character) {
    const char32_t c = CodePoint(character);
    if (c >= '0' && c <= '9') return "a digit";
    // 0x2212 is the minus sign, refused like '-'.
    if (c == '+' || c == '-' || c == 0x2212) return "a sign";
    if (c == 'e' || c == 'E') return "the letter of an exponent";
    if (IsControl(c)) return "a control character";
    // The space, U+00A0 and U+202F stay allowed.
    if (IsWhitespace(c) && c != 0x20 && c != 0xA0 && c != 0x202F)
        return "whitespace other than the space and the no-break spaces";
    return std::nullopt;
}

std::optional<std::string> SeparatorPairProblem(const TNumberFormat& format) {
    // Compares the texts, so the same character given for both is refused.
    if (format.decimalSeparator != format.thousandsSeparator) return std::nullopt;
    return "the decimal and the thousands separator are both " + QuotedText(format.decimalSeparator) +
           "; they must differ";
}
