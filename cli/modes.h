#pragma once
// The modes of quenlor-cli, one row each, and the one place that reads a
// command line and hands it to its mode.

#include <string>
#include <vector>

#include "cli/cli_context.h"
#include "cli/mode.h"

// The main mode first, then the subcommands.
const std::vector<TMode>& Modes();

// Runs quenlor-cli with args (those after the program's name): picks the
// mode by the first argument, reads the options, answers --help and
// --version, and runs the mode. Returns the exit status: 0 on success, 1
// when a file cannot be written, 2 on a usage error.
int RunCommandLine(const std::vector<std::string>& args, TCliContext& io);
