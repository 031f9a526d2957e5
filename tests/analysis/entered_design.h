#pragma once
// The design state that entering a design as quenlor-cli does computes:
// the device, then the option texts ("vled", "l", ...), as a pass left it.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/design_input.h"

inline TDesignState Design(std::optional<std::int32_t> device,
                           std::vector<std::pair<std::string, std::string>> values = {}) {
    TDesignInput input;
    input.device = device;
    for (const auto& [option, text] : values) input.values[*DesignOptionByName(option)] = text;
    return ComputedState(input, EnterDesign(input));
}
