/*
 * Prints a design session for `show`, either as the recorder's one-line JSON object or as a text
 * block. The block gives the device, then each entry field and result label with its text and
 * colour name in aligned columns, then the messages. With a comparator delay, the circuit
 * prediction is computed from the state's parts and added: as a paragraph after the block, or
 * spliced into the JSON object as its last member, "circuit".
 */
#include "cli/show_output.h"

#include <algorithm>

#include "cli/circuit_options.h"
#include "cli/record_output.h"

std::string ShowJson(const TDesignSession& session) {
    std::string out;
    TJsonWriter json(out);
    TDesignRecorder().Json(json, session);
    return out;
}

namespace {

// Columns: two spaces and the name, padded to 16 bytes, then the text padded to 14 shown
// characters, then the colour. A text of 14 or more characters still gets one space before the
// colour.
void Line(std::string& out, std::string_view name, std::string_view text, std::string_view colour) {
    std::string line = "  " + std::string(name);
    line.resize(16, ' ');
    line += text;
    // Pad by characters, not bytes, so µ keeps the columns straight.
    const std::size_t shown = text.size() - std::count_if(text.begin(), text.end(), [](unsigned char c) {
                                                 // UTF-8 continuation bytes (10xxxxxx) start no
                                                 // character, so they are subtracted: "4.7 µH" is 7
                                                 // bytes but 6 characters, and gets 8 spaces.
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

void ShowDesign(const TDesignSession& session, const TShowOptions& options, std::ostream& out) {
    // Without a delay no circuit is predicted and the output is the plain JSON line or block.
    if (!options.delayNs) {
        if (options.json) out << ShowJson(session) << '\n';
        else out << ShowText(session);
        return;
    }
    const TCircuitPrediction circuit = PredictCircuit(CircuitPartsOf(session.State()), *options.delayNs);
    if (!options.json) {
        out << ShowText(session) << CircuitText(*options.delayNs, circuit, session.View().NumberFormat());
        return;
    }
    std::string object = ShowJson(session);
    // ShowJson ends with the object's closing brace and no newline, so removing one character
    // reopens the object. The brace is written back after the circuit member.
    object.pop_back();  // the closing brace: "circuit" comes after "state"
    // The writer appends to object after the reopened text, so the circuit JSON lands after the
    // added key.
    TJsonWriter json(object);
    object += ",\"circuit\":";
    CircuitJson(json, *options.delayNs, circuit);
    out << object << "}\n";
}
