#pragma once
// quenlor-cli netlist: the designed circuit as a SPICE netlist for ngspice.

#include <vector>

#include "cli/mode.h"

extern const char* const kNetlistUsage;

std::vector<TOptionSyntax> NetlistOptions();
int RunNetlist(const TModeCall& call);
