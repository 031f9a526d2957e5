#pragma once
// quenlor-cli analyse: the design over its supply range and part tolerances.

#include <vector>

#include "cli/mode.h"

extern const char* const kAnalyseUsage;

// The analysis options (cli/analysis_options.h) and --report.
std::vector<TOptionSyntax> AnalyseOptions();

int RunAnalyse(const TModeCall& call);
