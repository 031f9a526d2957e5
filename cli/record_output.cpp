#include "record_output.h"

#include <charconv>
#include <cmath>
#include <cstring>

void AppendCsvField(std::string& out, std::string_view text) {
    bool quote = false;
    for (char c : text) quote = quote || c == ',' || c == '"' || c == '\r' || c == '\n';
    if (!quote) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void AppendCsvNumber(std::string& out, double value) {
    if (std::isnan(value)) out += "nan";
    else if (std::isinf(value)) out += value > 0 ? "inf" : "-inf";
    else {
        char buffer[32];
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    }
}

void AppendJsonNumber(std::string& out, double value) {
    if (std::isfinite(value)) AppendCsvNumber(out, value);
    else out += std::isnan(value) ? "\"nan\"" : value > 0 ? "\"inf\"" : "\"-inf\"";
}

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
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

std::string DesignCsvHeader() {
    std::string out = "device";
    auto column = [&out](std::string_view name, std::string_view suffix = {}) {
        out += ',';
        out += name;
        out += suffix;
    };
    for (const TStateField& field : kStateFields) column(field.name);
    for (TEntryField field : kEntryFields) column(EntryFieldName(field));
    for (TEntryField field : kEntryFields) column(EntryFieldName(field), "_colour");
    for (TResultLabel label : kResultLabels) column(ResultLabelName(label));
    for (TResultLabel label : kResultLabels) column(ResultLabelName(label), "_colour");
    column("messages");
    return out;
}

std::string_view TDesignWriter::NumberText(std::size_t column, double value, bool json) {
    TNumberText& kept = (json ? json_ : csv_)[column];
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (kept.size == 0 || kept.bits != bits) {
        std::string text;
        if (json) AppendJsonNumber(text, value);
        else AppendCsvNumber(text, value);
        std::memcpy(kept.text, text.data(), text.size());  // at most 24 characters
        kept.size = static_cast<std::uint8_t>(text.size());
        kept.bits = bits;
    }
    return {kept.text, kept.size};
}

void TDesignWriter::AppendCsv(std::string& out, const TDesignSession& design) {
    const TDesignState& state = design.State();
    const THeadlessView& view = design.View();
    out += std::to_string(state.device);
    for (std::size_t k = 0; k < kStateFields.size(); ++k) {
        out += ',';
        out += NumberText(k, state.*kStateFields[k].member, false);
    }
    for (TEntryField field : kEntryFields) {
        out += ',';
        AppendCsvField(out, view.CurrentEntryText(field));
    }
    for (TEntryField field : kEntryFields) {
        out += ',';
        out += ColourName(view.EntryColour(field));
    }
    for (TResultLabel label : kResultLabels) {
        out += ',';
        AppendCsvField(out, view.LabelText(label));
    }
    for (TResultLabel label : kResultLabels) {
        out += ',';
        out += ColourName(view.LabelColour(label));
    }
    out += ',';
    // The lines joined with " | " as one field, written in place.
    bool quote = false;
    for (const std::string& line : view.Messages())
        quote = quote || line.find_first_of(",\"\r\n") != std::string::npos;
    if (quote) out += '"';
    for (std::size_t i = 0; i < view.Messages().size(); ++i) {
        if (i > 0) out += " | ";
        for (char c : view.Messages()[i]) {
            if (c == '"') out += '"';
            out += c;
        }
    }
    if (quote) out += '"';
}

void TDesignWriter::AppendJson(std::string& out, const TDesignSession& design) {
    const TDesignState& state = design.State();
    const THeadlessView& view = design.View();
    auto textAndColour = [&out](std::string_view name, const std::string& text, TColour colour) {
        AppendJsonString(out, name);
        out += ":{\"text\":";
        AppendJsonString(out, text);
        out += ",\"colour\":";
        AppendJsonString(out, ColourName(colour));
        out += '}';
    };
    out += "{\"device\":";
    out += std::to_string(state.device);
    out += ",\"entries\":{";
    for (TEntryField field : kEntryFields) {
        if (field != kEntryFields.front()) out += ',';
        textAndColour(EntryFieldName(field), view.CurrentEntryText(field), view.EntryColour(field));
    }
    out += "},\"labels\":{";
    for (TResultLabel label : kResultLabels) {
        if (label != kResultLabels.front()) out += ',';
        textAndColour(ResultLabelName(label), view.LabelText(label), view.LabelColour(label));
    }
    out += "},\"messages\":[";
    for (std::size_t i = 0; i < view.Messages().size(); ++i) {
        if (i > 0) out += ',';
        AppendJsonString(out, view.Messages()[i]);
    }
    out += "],\"state\":{";
    for (std::size_t k = 0; k < kStateFields.size(); ++k) {
        if (k > 0) out += ',';
        AppendJsonString(out, kStateFields[k].name);
        out += ':';
        out += NumberText(k, state.*kStateFields[k].member, true);
    }
    out += "}}";
}
