#pragma once
// quenlor-cli sweep: one design per value of one input, as a table for machines.

#include <string>
#include <vector>

extern const char* const kSweepUsage;

// args: the arguments after "sweep". Returns the exit status.
int RunSweep(const std::vector<std::string>& args);
