#pragma once
// The modes of quenlor-cli, one row each, and the one place that reads a
// command line and hands it to its mode.

#include <optional>
#include <string>
#include <vector>

#include "cli/cli_context.h"
#include "cli/mode.h"

// The main mode first, then the subcommands.
const std::vector<TMode>& Modes();

// A command line as read: its mode, the design options, every option given
// and the first problem found, if any. Values of a mode's own options are
// the mode's to check.
struct TArgumentsRead {
    const TMode& mode;
    TDesignInput design;
    TGivenOptions given;
    std::optional<std::string> problem;
};

// Reads args (those after the program's name): the first picks the mode.
TArgumentsRead ReadArguments(const std::vector<std::string>& args);

// Runs quenlor-cli with args: reads them, answers --help and --version,
// and runs the mode. Returns the exit status: 0 on success, 1
// when a file cannot be written, 2 on a usage error.
int RunCommandLine(const std::vector<std::string>& args, TCliContext& io);
