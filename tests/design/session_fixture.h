#pragma once
// Runs session script lines on a headless session, as the window would.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "design/session.h"
#include "design/session_script.h"

inline void RunScript(TDesignSession& session, std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
        const TScriptLine parsed = ParseScriptLine(line);
        const auto* command = std::get_if<TScriptCommand>(&parsed);
        ASSERT_NE(command, nullptr) << line;
        Perform(session, *command);
    }
}

// The message lines of the last pass, without the closing line.
inline std::vector<std::string> Findings(const TDesignSession& session) {
    std::vector<std::string> lines = session.View().Messages();
    if (!lines.empty()) lines.pop_back();
    return lines;
}
