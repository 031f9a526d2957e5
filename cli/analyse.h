#pragma once
// quenlor-cli analyse: the design over its supply range and part tolerances.

#include <string>
#include <vector>

extern const char* const kAnalyseUsage;

// args: the arguments after "analyse". Returns the exit status.
int RunAnalyse(const std::vector<std::string>& args);
