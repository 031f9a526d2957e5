#pragma once
// The command line of a subcommand (sweep, suggest): its own options,
// and the design options and common flags of quenlor-cli, which are
// read as in the design-options mode.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli/options.h"

struct TSubcommandArgs {
    TCliOptions options;                      // design options, --json, separators, --help
    std::map<std::string, std::string> values;  // own options that take a value, by name
    std::set<std::string> flags;                // own flags given
    std::string error;                          // empty on success
};

// Prints the usage error of a subcommand as one line on standard error and
// returns the exit status 2.
int UsageError(const std::string& subcommand, const std::string& message);

// ownValued and ownFlags name the subcommand's own options ("--field", "--csv").
TSubcommandArgs ParseSubcommandArgs(const std::vector<std::string>& args, const std::set<std::string>& ownValued,
                                    const std::set<std::string>& ownFlags);
