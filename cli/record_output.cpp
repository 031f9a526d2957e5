#include "record_output.h"

#include <charconv>
#include <cmath>

#include "show_output.h"
#include "state_fields.h"

void AppendCsvField(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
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

std::string DesignCsvHeader() {
    std::string out = "device";
    for (const TStateField& field : kStateFields) out += "," + std::string(field.name);
    for (TEntryField field : kEntryFields) out += "," + std::string(EntryFieldName(field));
    for (TEntryField field : kEntryFields) out += "," + std::string(EntryFieldName(field)) + "_colour";
    for (TResultLabel label : kResultLabels) out += "," + std::string(ResultLabelName(label));
    for (TResultLabel label : kResultLabels) out += "," + std::string(ResultLabelName(label)) + "_colour";
    return out + ",messages";
}

void AppendDesignCsv(std::string& out, const TDesignRecord& design) {
    const TDesignState& state = design.State();
    const TRecordView& view = design.View();
    out += std::to_string(state.device);
    for (const TStateField& field : kStateFields) {
        out += ',';
        AppendCsvNumber(out, state.*field.member);
    }
    for (TEntryField field : kEntryFields) {
        out += ',';
        AppendCsvField(out, view.Entry(field));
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
    std::string joined;
    for (const std::string& line : view.Messages()) {
        if (!joined.empty()) joined += " | ";
        joined += line;
    }
    AppendCsvField(out, joined);
}

namespace {

void AppendTextAndColour(std::string& out, std::string_view name, const std::string& text, TColour colour) {
    out += JsonString(name);
    out += ":{\"text\":";
    out += JsonString(text);
    out += ",\"colour\":";
    out += JsonString(ColourName(colour));
    out += '}';
}

}  // namespace

void AppendDesignJson(std::string& out, const TDesignRecord& design) {
    const TDesignState& state = design.State();
    const TRecordView& view = design.View();
    out += "{\"device\":" + std::to_string(state.device) + ",\"entries\":{";
    for (TEntryField field : kEntryFields) {
        if (field != kEntryFields.front()) out += ',';
        AppendTextAndColour(out, EntryFieldName(field), view.Entry(field), view.EntryColour(field));
    }
    out += "},\"labels\":{";
    for (TResultLabel label : kResultLabels) {
        if (label != kResultLabels.front()) out += ',';
        AppendTextAndColour(out, ResultLabelName(label), view.LabelText(label), view.LabelColour(label));
    }
    out += "},\"messages\":[";
    for (std::size_t i = 0; i < view.Messages().size(); ++i) {
        if (i > 0) out += ',';
        out += JsonString(view.Messages()[i]);
    }
    out += "],\"state\":{";
    for (const TStateField& field : kStateFields) {
        if (&field != &kStateFields.front()) out += ',';
        out += JsonString(field.name);
        out += ':';
        out += JsonNumber(state.*field.member);
    }
    out += "}}";
}
