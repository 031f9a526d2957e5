#pragma once
// quenlor-cli suggest: standard part values for the design and what the
// program makes of each.

#include <string>
#include <vector>

extern const char* const kSuggestUsage;

// args: the arguments after "suggest". Returns the exit status.
int RunSuggest(const std::vector<std::string>& args);
