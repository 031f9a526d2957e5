/*
 * Escapes a message for one line of standard error, walking it one character at a time. An ASCII
 * byte, a whole UTF-8 sequence or a stray byte each counts as one of the kErrorLineMaxChars.
 */
#include "cli/error_line.h"

#include <cstdio>

#include "design/utf8.h"

namespace {

std::string Hex(const char* format, unsigned value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

std::string OneLine(std::string_view message) {
    std::string out;
    std::size_t i = 0;
    for (std::size_t chars = 0; i < message.size() && chars < kErrorLineMaxChars; ++chars) {
        const auto byte = static_cast<unsigned char>(message[i]);
        if (byte < 0x80) {
            if (byte == '\n') out += "\\n";
            else if (byte == '\t') out += "\\t";
            else if (byte == '\r') out += "\\r";
            else if (byte < 0x20 || byte == 0x7F) out += Hex("\\x%02x", byte);
            else out += static_cast<char>(byte);
            ++i;
            continue;
        }
        const std::size_t length = FirstCodePointLength(message.substr(i));
        const std::string_view character = message.substr(i, length);
        if (length < 2 || length > 4 || !IsValidUtf8(character)) {
            out += Hex("\\x%02x", byte);  // not UTF-8: the byte alone
            ++i;
        } else if (byte == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0) {
            out += Hex("\\u%04x", static_cast<unsigned char>(character[1]));  // U+0080 to U+009F
            i += length;
        } else {
            out += character;
            i += length;
        }
    }
    // Any bytes left after the cut are replaced by a single ellipsis.
    if (i < message.size()) out += "\u2026";
    return out;
}
