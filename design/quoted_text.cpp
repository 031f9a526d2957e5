#include "design/quoted_text.h"

#include "design/utf8.h"

std::string QuotedText(std::string_view text) {
    // Counted by characters; bytes that are not UTF-8 count one each.
    const std::string_view shown = CutToCodePoints(text, kQuotedTextMaxChars);
    return "'" + std::string(shown) + (shown.size() < text.size() ? "\u2026'" : "'");
}
