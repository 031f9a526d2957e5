#pragma once
// quenlor-cli netlist: the designed circuit as a SPICE netlist for ngspice.

#include <string>
#include <vector>

extern const char* const kNetlistUsage;

// args: the arguments after "netlist". Returns the exit status.
int RunNetlist(const std::vector<std::string>& args);
