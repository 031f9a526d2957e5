#pragma once
// The main mode of quenlor-cli: enter a design, or replay a session script.

#include <string_view>
#include <vector>

#include "cli/mode.h"

extern const char* const kMainUsage;

inline constexpr std::string_view kVersionOption = "--version";

// --script and --version; the subcommands refuse them.
std::vector<TOptionSyntax> MainModeOptions();

int RunMainMode(const TModeCall& call);
