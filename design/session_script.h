#pragma once
// The line syntax of session scripts: one user action per line.
//   type FIELD TEXT | paste FIELD TEXT | edit FIELD TEXT | leave FIELD |
//   enter FIELD | device D | show
// TEXT is the rest of the line after one space, verbatim but for the
// escapes \t (tab) and \\ (backslash); it may be empty.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "design/session.h"
#include "design/view.h"

enum class TScriptVerb { Type, Paste, Edit, Leave, Enter, Device, Show };

struct TScriptCommand {
    explicit TScriptCommand(TScriptVerb v) : verb(v) {}
    TScriptVerb verb;
    TEntryField field = TEntryField::u_in;  // type, paste, edit, leave, enter
    std::string text;                       // type, paste, edit
    std::int32_t device = 0;                // device
};

struct TScriptError {
    std::string message;
};

// A skipped line (empty, blank or a # comment) gives std::nullopt.
using TScriptLine = std::variant<std::nullopt_t, TScriptCommand, TScriptError>;
TScriptLine ParseScriptLine(std::string_view line);

// The line that parses back to command (TEXT escaped), for tools that
// write scripts.
std::string ScriptLineOf(const TScriptCommand& command);

// 1..3 for "1".."3" or a device name; nullopt otherwise.
std::optional<std::int32_t> DeviceByName(std::string_view name);

// Carries out one command other than show on the session.
void Perform(TDesignSession& session, const TScriptCommand& command);
