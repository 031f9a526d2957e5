#pragma once
// quenlor-cli sweep: one design per value of one input, as a table for machines.

#include <vector>

#include "cli/mode.h"

extern const char* const kSweepUsage;

// --field, --from, --to and --step.
std::vector<TOptionSyntax> SweepOptions();

int RunSweep(const TModeCall& call);
