/*
 * Writes a mode's usage error as one line that names the subcommand, if any, and its --help, then
 * returns 2.
 */
#include "cli/mode.h"

int TModeCall::UsageError(std::string_view message) const {
    const std::string name(mode.name);
    if (name.empty()) io.Error("quenlor-cli: " + std::string(message) + " (see --help)");
    else io.Error("quenlor-cli " + name + ": " + std::string(message) + " (see quenlor-cli " + name + " --help)");
    return 2;
}
