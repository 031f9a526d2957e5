/*
 * Writes one design session as a CSV row or as a JSON object. TDesignRecorder keeps the last text
 * of each state quantity, one cache for CSV and one for JSON. It rewrites a text only when the
 * value's bits change, so one recorder reused over many designs skips formatting numbers that
 * stayed the same.
 */
#include "cli/record_output.h"

#include <cmath>
#include <cstring>

#include "cli/shortest_number.h"

namespace {

// Must match AppendDesignCsvHeader column for column: device, each state field, the entry texts
// and their colours, the label texts and their colours, and the messages.
constexpr std::size_t kDesignCsvColumns =
    1 + kStateFields.size() + 2 * kEntryFieldCount + 2 * kResultLabelCount + 1;

std::string Suffixed(std::string_view name, std::string_view suffix) {
    return std::string(name) + std::string(suffix);
}

}  // namespace

void AppendDesignCsvHeader(TCsvRow& row) {
    row.Text("device");
    for (const TStateField& field : kStateFields) row.Text(field.name);
    for (TEntryField field : kEntryFields) row.Text(EntryFieldName(field));
    for (TEntryField field : kEntryFields) row.Text(Suffixed(EntryFieldName(field), "_colour"));
    for (TResultLabel label : kResultLabels) row.Text(ResultLabelName(label));
    for (TResultLabel label : kResultLabels) row.Text(Suffixed(ResultLabelName(label), "_colour"));
    row.Text("messages");
}

void AppendEmptyDesignCsv(TCsvRow& row) {
    for (std::size_t k = 0; k < kDesignCsvColumns; ++k) row.Empty();
}

std::string_view TDesignRecorder::NumberText(std::size_t column, double value, bool json) {
    // column is the index into kStateFields. CSV and JSON need separate caches because JSON quotes
    // non-finite numbers.
    TNumberText& kept = (json ? json_ : csv_)[column];
    std::uint64_t bits;
    // Compares bit patterns, not values, so 0.0 and -0.0 keep their own texts, and a NaN, which
    // never equals itself, can still reuse its text.
    std::memcpy(&bits, &value, sizeof bits);
    // size 0 marks a slot that was never written.
    if (kept.size == 0 || kept.bits != bits) {
        std::string text;
        // JSON has no literal for infinity or NaN, so these texts are written as strings.
        if (json && !std::isfinite(value)) text += '"';
        AppendNumberText(text, value);
        if (json && !std::isfinite(value)) text += '"';
        std::memcpy(kept.text, text.data(), text.size());  // at most 26 characters
        kept.size = static_cast<std::uint8_t>(text.size());
        kept.bits = bits;
    }
    return {kept.text, kept.size};
}

void TDesignRecorder::Csv(TCsvRow& row, const TDesignSession& design) {
    const TDesignState& state = design.State();
    const THeadlessView& view = design.View();
    row.Text(std::to_string(state.device));
    // state.*member reads each quantity through the member pointer kept in kStateFields.
    for (std::size_t k = 0; k < kStateFields.size(); ++k) row.NumberText(NumberText(k, state.*kStateFields[k].member, false));
    for (TEntryField field : kEntryFields) row.Text(view.CurrentEntryText(field));
    for (TEntryField field : kEntryFields) row.Text(ColourName(view.EntryColour(field)));
    for (TResultLabel label : kResultLabels) row.Text(view.LabelText(label));
    for (TResultLabel label : kResultLabels) row.Text(ColourName(view.LabelColour(label)));
    row.Joined(view.Messages(), " | ");
}

void TDesignRecorder::Json(TJsonWriter& json, const TDesignSession& design) {
    const TDesignState& state = design.State();
    const THeadlessView& view = design.View();
    auto textAndColour = [&json](std::string_view name, const std::string& text, TColour colour) {
        json.Key(name).BeginObject().Key("text").String(text).Key("colour").String(ColourName(colour)).EndObject();
    };
    // The JSON object has its own order: device, entries, labels, messages, then state. This
    // differs from the CSV column order.
    json.BeginObject().Key("device").Integer(state.device);
    json.Key("entries").BeginObject();
    for (TEntryField field : kEntryFields)
        textAndColour(EntryFieldName(field), view.CurrentEntryText(field), view.EntryColour(field));
    json.EndObject().Key("labels").BeginObject();
    for (TResultLabel label : kResultLabels)
        textAndColour(ResultLabelName(label), view.LabelText(label), view.LabelColour(label));
    json.EndObject().Key("messages").BeginArray();
    for (const std::string& line : view.Messages()) json.String(line);
    json.EndArray().Key("state").BeginObject();
    for (std::size_t k = 0; k < kStateFields.size(); ++k)
        json.Key(kStateFields[k].name).NumberText(NumberText(k, state.*kStateFields[k].member, true));
    json.EndObject().EndObject();
}
