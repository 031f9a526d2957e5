#include "design/quoted_text.h"

#include <cstdio>

#include "design/utf8.h"

namespace {

// Control characters written as escapes, so that a quote stays on its line.
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        }
    }
    return out;
}

}  // namespace

std::string QuotedText(std::string_view text) {
    // Counted by characters; bytes that are not UTF-8 count one each.
    const std::string_view shown = CutToCodePoints(text, kQuotedTextMaxChars);
    return "'" + Escaped(shown) + (shown.size() < text.size() ? "\u2026'" : "'");
}
