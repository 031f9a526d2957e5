#pragma once
// quenlor-cli analyse: the design over its supply range and part tolerances.

#include <map>
#include <set>
#include <string>

#include "analysis/analysis_settings.h"
#include <vector>

extern const char* const kAnalyseUsage;

// The analysis options that set ranges, tolerances, the grid and the
// figures of the checks (all but Monte Carlo and the report), by name.
std::set<std::string> AnalysisRangeOptions();
// The settings of the analysis options given; error set on a bad one.
TAnalysisSettings ReadAnalysisSettings(const std::map<std::string, std::string>& values, std::string& error);

// args: the arguments after "analyse". Returns the exit status.
int RunAnalyse(const std::vector<std::string>& args);
