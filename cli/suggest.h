#pragma once
// quenlor-cli suggest: standard part values for the design and what the
// program makes of each.

#include "cli/mode.h"

extern const char* const kSuggestUsage;

int RunSuggest(const TModeCall& call);
