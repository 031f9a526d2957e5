#pragma once
// The command line of quenlor-cli.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "number_text.h"
#include "view.h"

struct TDesignOption {
    std::string_view option;  // "vled", ...
    TEntryField field;
};

// The design options in the order in which they are applied.
inline constexpr std::array<TDesignOption, 6> kDesignOptions{{
    {"vled", TEntryField::u_led},
    {"iled", TEntryField::i_led},
    {"rsense", TEntryField::r_sense},
    {"vin", TEntryField::u_in},
    {"l", TEntryField::Lin},
    {"vf", TEntryField::u_f},
}};

struct TCliOptions {
    bool help = false;
    bool json = false;
    TNumberFormat format;
    std::optional<std::string> scriptPath;  // "-" is standard input
    std::optional<std::int32_t> device;
    std::array<std::optional<std::string>, kDesignOptions.size()> values;  // by kDesignOptions index
};

struct TOptionsResult {
    TCliOptions options;
    std::string error;  // empty on success
};

TOptionsResult ParseOptions(const std::vector<std::string>& args);

// Splits an option written "--name=value" into its name (left in argument)
// and its value; any other argument stays whole and has no inline value.
std::optional<std::string> SplitInlineValue(std::string& argument);

extern const char* const kUsage;
