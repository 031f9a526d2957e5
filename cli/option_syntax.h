#pragma once
// One option of a command line: its name, and what its value must be.

#include <string_view>

struct TOptionSyntax {
    std::string_view name;        // "--vin-range"
    std::string_view needs = {};  // what its value is, for "option --grid needs a value"; empty for a flag
    bool once = false;            // given twice is a usage error
    std::string_view alias = {};  // another name for it ("-h" for "--help")

    bool Flag() const { return needs.empty(); }
};
