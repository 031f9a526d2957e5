// Whole sessions on the headless design: fuzz input becomes a session
// script (see session_input.h), each line is parsed as the headless command
// parses it and carried out, and the session's rules are checked after
// every action.
//
// Environment:
//   QUENLOR_FUZZ_PRINT=1   print each script before running it
//   QUENLOR_FUZZ_STRICT=1  also count as a finding a shown dash (a value
//                          that is not finite) and any quantity of the
//                          design state that is not finite

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "tests/fuzz/fuzz_report.h"
#include "tests/fuzz/session_input.h"
#include "tests/fuzz/session_invariants.h"
#include "design/session_script.h"
#include "design/state_fields.h"

namespace {

bool Flag(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' && *value != '0';
}

std::string NonFiniteState(const TDesignState& s) {
    for (const TStateField& field : kStateFields)
        if (!std::isfinite(s.*field.member)) return std::string(field.name) + " is not finite";
    return {};
}

bool RunsPass(const TScriptCommand& command, const TDesignSession& session) {
    switch (command.verb) {
        case TScriptVerb::Leave:
        case TScriptVerb::Enter: return true;
        case TScriptVerb::Device: return command.device != session.State().device;
        default: return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool print = Flag("QUENLOR_FUZZ_PRINT");
    static const bool strict = Flag("QUENLOR_FUZZ_STRICT");

    const TSessionInput input = DecodeSessionInput(data, size);
    if (print) std::fprintf(stderr, "--- session\n%s", ScriptText(input, input.lines.size()).c_str());

    TDesignSession session(input.format);
    TStepContext step;
    for (std::size_t i = 0; i < input.lines.size(); ++i) {
        const TScriptLine line = ParseScriptLine(input.lines[i]);
        const auto* command = std::get_if<TScriptCommand>(&line);
        if (command == nullptr) continue;  // skipped or not a valid line
        step.passRan = RunsPass(*command, session);
        step.anyPassRan = step.anyPassRan || step.passRan;
        step.edited.reset();
        if (command->verb == TScriptVerb::Type || command->verb == TScriptVerb::Paste) step.edited = command->field;
        Perform(session, *command);

        std::string broken = BrokenSessionRule(session, step);
        if (broken.empty() && strict) {
            broken = NonFiniteShownTexts(session);
            if (!broken.empty()) broken = "shows a value that is not finite: " + broken;
            else broken = NonFiniteState(session.State());
        }
        if (!broken.empty()) Finding(broken + "\nafter the last line of this script:\n" + ScriptText(input, i));
    }
    return 0;
}
