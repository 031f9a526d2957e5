#pragma once
// What the circuit subcommands (netlist, simulate) share: the comparator
// delay of --delay and the circuit of the entered design.

#include <optional>
#include <string>

#include "analysis/circuit_prediction.h"
#include "cli/subcommand_args.h"

// The largest --delay, in ns: far beyond any comparator of the devices.
inline constexpr double kLargestDelay_ns = 10000;

// --delay NS (0 without it); nothing, with error set, when it is not a
// number from 0 to kLargestDelay_ns.
std::optional<double> ReadDelay(const TSubcommandArgs& parsed, std::string& error);

// The design state the design options enter, as `quenlor-cli` shows it.
TDesignState EnteredState(const TCliOptions& options);
