#pragma once
// The command line of quenlor-cli.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/design_input.h"

struct TCliOptions {
    bool help = false;
    bool json = false;
    std::optional<std::string> scriptPath;  // "-" is standard input
    TDesignInput design;  // the device, the field texts and the separators
};

struct TOptionsResult {
    TCliOptions options;
    std::string error;  // empty on success
};

TOptionsResult ParseOptions(const std::vector<std::string>& args);

// Splits an option written "--name=value" into its name (left in argument)
// and its value; any other argument stays whole and has no inline value.
std::optional<std::string> SplitInlineValue(std::string& argument);

extern const char* const kUsage;
