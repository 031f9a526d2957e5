#pragma once
// A mode of quenlor-cli (the main mode or a subcommand) as a row of the
// table in modes.cpp, and what its run function is handed.

#include <string>
#include <string_view>
#include <vector>

#include "analysis/design_input.h"
#include "cli/cli_context.h"
#include "cli/command_line.h"

enum class TOutputFormat { Text, Csv, Json };

struct TModeCall;

struct TMode {
    std::string_view name;  // the subcommand's name; empty for the main mode
    const char* usage;      // what --help prints
    // Its own options. Every mode also takes the design options, --help
    // and the flags of its formats.
    std::vector<TOptionSyntax> options;
    // The formats it writes, its default first; --csv and --json choose.
    std::vector<TOutputFormat> formats;
    // Runs it once the command line has been read: returns the exit status.
    int (*run)(const TModeCall& call);
};

struct TModeCall {
    TCliContext& io;
    const TMode& mode;
    const TGivenOptions& given;  // all options given, in order
    const TDesignInput& design;  // the design options, read and checked
    TOutputFormat format;

    // Writes the usage error of the mode as one line and returns exit status 2.
    int UsageError(std::string_view message) const;
};
