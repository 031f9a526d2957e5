#pragma once
// quenlor-cli simulate: the designed circuit in the embedded ngspice,
// measured beside the closed form and the design formulas.

#include <vector>

#include "cli/mode.h"

extern const char* const kSimulateUsage;

std::vector<TOptionSyntax> SimulateOptions();
int RunSimulate(const TModeCall& call);
