/*
 * Writes compact JSON into a caller's string through chained calls. empty_ holds one entry per
 * open object or array, true until a value lands in it, and BeforeValue uses it to put a comma
 * before every element but the first. afterKey_ makes the value that follows a Key skip that
 * comma.
 */
#include "cli/json_writer.h"

#include <cmath>

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Only the quote, the backslash and control bytes are escaped. Bytes from 0x80 up pass
        // through unchanged, so UTF-8 stays raw.
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20) {
                    out += "\\u00";
                    out += kHex[u >> 4];
                    out += kHex[u & 15];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void TJsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!empty_.empty()) {
        if (!empty_.back()) out_ += ',';
        empty_.back() = false;
    }
}

TJsonWriter& TJsonWriter::Open(char bracket) {
    BeforeValue();
    out_ += bracket;
    empty_.push_back(true);
    return *this;
}

// Closing never adds a comma, and each Close has to match an earlier Open so that pop_back has a
// level to remove.
TJsonWriter& TJsonWriter::Close(char bracket) {
    out_ += bracket;
    empty_.pop_back();
    return *this;
}

TJsonWriter& TJsonWriter::Key(std::string_view name) {
    BeforeValue();
    AppendJsonString(out_, name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

TJsonWriter& TJsonWriter::Number(double value) {
    BeforeValue();
    if (std::isfinite(value)) AppendNumberText(out_, value);
    else out_ += std::isnan(value) ? "\"nan\"" : value > 0 ? "\"inf\"" : "\"-inf\"";
    return *this;
}

TJsonWriter& TJsonWriter::NumberText(std::string_view text) {
    BeforeValue();
    out_ += text;
    return *this;
}

TJsonWriter& TJsonWriter::Integer(std::int64_t value) {
    BeforeValue();
    out_ += std::to_string(value);
    return *this;
}

TJsonWriter& TJsonWriter::Unsigned(std::uint64_t value) {
    BeforeValue();
    out_ += std::to_string(value);
    return *this;
}

TJsonWriter& TJsonWriter::String(std::string_view text) {
    BeforeValue();
    AppendJsonString(out_, text);
    return *this;
}

TJsonWriter& TJsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
    return *this;
}

TJsonWriter& TJsonWriter::Null() {
    BeforeValue();
    out_ += "null";
    return *this;
}
