#pragma once
// The design options that every mode of quenlor-cli takes: the device, the
// texts of the six entry fields and the separators of the number texts,
// read into a TDesignInput and written back from one. No printing: the
// window reads the same options.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/design_input.h"
#include "cli/command_line.h"

// --device, --vled, --iled, --rsense, --vin, --l, --vf, --decimal-separator
// and --thousands-separator.
std::span<const TOptionSyntax> DesignOptionSyntaxes();
bool IsDesignOption(std::string_view name);

// Reads one design option's value into input: a known device, a field text
// of well-formed UTF-8 that fits the field, a separator of one character
// that can separate digits. Returns the problem for a person otherwise.
std::optional<std::string> ReadDesignOption(const TGivenOption& option, TDesignInput& input);

// Whether the input names a device or a field text (the separators aside).
bool DesignGiven(const TDesignInput& input);

// The arguments that give exactly this input: --device when it names one
// (by its name), each field text given, and both separators.
std::vector<std::string> DesignArguments(const TDesignInput& input);
