/*
 * Reads and writes a line-based script of session commands. ParseScriptLine turns one line into
 * nothing (blank or comment), an error or a command. ScriptLineOf writes a command in that syntax,
 * and Perform carries a command out on a TDesignSession. Text arguments escape only tab and
 * backslash.
 */
#include "design/session_script.h"

#include "design/design_state.h"
#include "design/quoted_text.h"
#include "design/utf8.h"

namespace {

// Only "\t" and "\\" are decoded; any other backslash, including a trailing lone one, is kept as
// is, so "a\n" stays four characters.
std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 't' || text[i + 1] == '\\')) {
            out += text[i + 1] == 't' ? '\t' : '\\';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\t') out += "\\t";
        else if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out;
}

}  // namespace

// Only the exact number text ("1", not "01") or the profile's name matches.
std::optional<std::int32_t> DeviceByName(std::string_view name) {
    for (int d = 1; d <= kDeviceCount; ++d)
        if (name == std::to_string(d) || name == ProfileOf(d).name) return d;
    return std::nullopt;
}

TScriptLine ParseScriptLine(std::string_view line) {
    // One trailing CR is dropped, so files with CRLF line ends parse the same as LF files.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto firstNonSpace = line.find_first_not_of(' ');
    // Empty lines, lines of spaces only and lines whose first non-space character is '#' yield no
    // command.
    if (firstNonSpace == std::string_view::npos || line[firstNonSpace] == '#') return std::nullopt;
    if (!IsValidUtf8(line)) return TScriptError{"the line is not valid UTF-8"};

    // The verb ends at the first space, and exactly that one space is consumed. "device  1"
    // therefore passes " 1" as the name, which matches no device.
    const auto wordEnd = line.find(' ');
    const std::string_view word = line.substr(0, wordEnd);
    const std::string_view rest = wordEnd == std::string_view::npos ? std::string_view() : line.substr(wordEnd + 1);
    const bool hasRest = wordEnd != std::string_view::npos;

    if (word == "show") {
        if (hasRest) return TScriptError{"'show' takes no argument"};
        return TScriptCommand{TScriptVerb::Show};
    }
    if (word == "device") {
        if (!hasRest || rest.empty()) return TScriptError{"'device' needs a device (1, 2, 3 or its name)"};
        const auto device = DeviceByName(rest);
        if (!device) return TScriptError{"unknown device " + QuotedText(rest)};
        TScriptCommand command{TScriptVerb::Device};
        command.device = *device;
        return command;
    }

    TScriptVerb verb;
    if (word == "type") verb = TScriptVerb::Type;
    else if (word == "paste") verb = TScriptVerb::Paste;
    else if (word == "edit") verb = TScriptVerb::Edit;
    else if (word == "leave") verb = TScriptVerb::Leave;
    else if (word == "enter") verb = TScriptVerb::Enter;
    else return TScriptError{"unknown command " + QuotedText(word)};

    if (!hasRest || rest.empty()) return TScriptError{"'" + std::string(word) + "' needs a field"};
    // The field name ends at the next space; everything after that space is the text, with its
    // spaces kept.
    const auto fieldEnd = rest.find(' ');
    const std::string_view fieldName = rest.substr(0, fieldEnd);
    const auto field = EntryFieldByName(fieldName);
    if (!field) return TScriptError{"unknown field " + QuotedText(fieldName)};

    TScriptCommand command{verb};
    command.field = *field;
    const bool takesText = verb == TScriptVerb::Type || verb == TScriptVerb::Paste || verb == TScriptVerb::Edit;
    // "type u_in " yields empty text, while "type u_in" leaves command.text at its default; both
    // reach Type as empty text.
    if (fieldEnd != std::string_view::npos) {
        if (!takesText) return TScriptError{"'" + std::string(word) + "' takes only a field"};
        command.text = Unescape(rest.substr(fieldEnd + 1));
    }
    return command;
}

// A device is written as its number even when it was parsed from a name; Show falls through to the
// final return.
std::string ScriptLineOf(const TScriptCommand& command) {
    const std::string field(EntryFieldName(command.field));
    switch (command.verb) {
        case TScriptVerb::Type: return "type " + field + " " + Escape(command.text);
        case TScriptVerb::Paste: return "paste " + field + " " + Escape(command.text);
        case TScriptVerb::Edit: return "edit " + field + " " + Escape(command.text);
        case TScriptVerb::Leave: return "leave " + field;
        case TScriptVerb::Enter: return "enter " + field;
        case TScriptVerb::Device: return "device " + std::to_string(command.device);
        case TScriptVerb::Show: break;
    }
    return "show";
}

// Enter ignores its field because PressEnter runs only the pass; Show changes nothing on the
// session.
void Perform(TDesignSession& session, const TScriptCommand& command) {
    switch (command.verb) {
        case TScriptVerb::Type: session.Type(command.field, command.text); break;
        case TScriptVerb::Paste: session.Paste(command.field, command.text); break;
        case TScriptVerb::Edit: session.Edit(command.field, command.text); break;
        case TScriptVerb::Leave: session.Leave(command.field); break;
        case TScriptVerb::Enter: session.PressEnter(); break;
        case TScriptVerb::Device: session.PickDevice(command.device); break;
        case TScriptVerb::Show: break;
    }
}
