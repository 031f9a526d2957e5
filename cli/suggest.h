#pragma once
// quenlor-cli suggest: standard part values for the design and what the
// program makes of each.

#include <vector>

#include "cli/mode.h"

extern const char* const kSuggestUsage;

// The analysis options that judge each part over the ranges.
std::vector<TOptionSyntax> SuggestOptions();

int RunSuggest(const TModeCall& call);
