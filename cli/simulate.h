#pragma once
// quenlor-cli simulate: the designed circuit in the embedded ngspice,
// measured beside the closed form and the design formulas.

#include <string>
#include <vector>

extern const char* const kSimulateUsage;

// args: the arguments after "simulate". Returns the exit status.
int RunSimulate(const std::vector<std::string>& args);
