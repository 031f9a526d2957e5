#include "show_output.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "state_fields.h"

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string JsonNumber(double value) {
    if (std::isnan(value)) return "\"nan\"";
    if (std::isinf(value)) return value > 0 ? "\"inf\"" : "\"-inf\"";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

namespace {

std::string TextAndColour(const std::string& text, TColour colour) {
    return "{\"text\":" + JsonString(text) + ",\"colour\":" + JsonString(ColourName(colour)) + "}";
}

}  // namespace

std::string ShowJson(const TDesignSession& session) {
    const THeadlessView& view = session.View();
    const TDesignState& state = session.State();
    std::string out = "{\"device\":" + std::to_string(state.device) + ",\"entries\":{";
    for (TEntryField field : kEntryFields) {
        if (field != kEntryFields.front()) out += ',';
        out += JsonString(EntryFieldName(field)) + ":" + TextAndColour(view.EntryText(field), view.EntryColour(field));
    }
    out += "},\"labels\":{";
    for (TResultLabel label : kResultLabels) {
        if (label != kResultLabels.front()) out += ',';
        out += JsonString(ResultLabelName(label)) + ":" + TextAndColour(view.LabelText(label), view.LabelColour(label));
    }
    out += "},\"messages\":[";
    for (std::size_t i = 0; i < view.Messages().size(); ++i) {
        if (i > 0) out += ',';
        out += JsonString(view.Messages()[i]);
    }
    out += "],\"state\":{";
    for (const TStateField& field : kStateFields) {
        if (&field != &kStateFields.front()) out += ',';
        out += JsonString(field.name) + ":" + JsonNumber(state.*field.member);
    }
    return out + "}}";
}

namespace {

void Line(std::string& out, std::string_view name, std::string_view text, std::string_view colour) {
    std::string line = "  " + std::string(name);
    line.resize(16, ' ');
    line += text;
    // Pad by characters, not bytes, so µ keeps the columns straight.
    const std::size_t shown = text.size() - std::count_if(text.begin(), text.end(), [](unsigned char c) {
                                                 return (c & 0xC0) == 0x80;
                                             });
    line.append(shown < 14 ? 14 - shown : 1, ' ');
    out += line + std::string(colour) + "\n";
}

}  // namespace

std::string ShowText(const TDesignSession& session) {
    const THeadlessView& view = session.View();
    const TDesignState& state = session.State();
    std::string out = "Device: " + std::string(ProfileOf(state.device).name) + "\n";
    out += "Entry fields:\n";
    for (TEntryField field : kEntryFields)
        Line(out, EntryFieldName(field), view.EntryText(field), ColourName(view.EntryColour(field)));
    out += "Results:\n";
    for (TResultLabel label : kResultLabels)
        Line(out, ResultLabelName(label), view.LabelText(label), ColourName(view.LabelColour(label)));
    out += "Messages:\n";
    for (const std::string& line : view.Messages()) out += "  " + line + "\n";
    return out;
}
