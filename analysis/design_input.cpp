/*
 * Replays a TDesignInput into a TDesignSession the way the window would receive it, and decides
 * whether that replay ran a recalculation pass.
 */
#include "analysis/design_input.h"

std::optional<std::size_t> DesignOptionByName(std::string_view name) {
    for (std::size_t k = 0; k < kDesignOptions.size(); ++k)
        if (name == kDesignOptions[k].option || name == EntryFieldName(kDesignOptions[k].field)) return k;
    return std::nullopt;
}

TDesignSession EnterDesign(const TDesignInput& input) {
    TDesignSession session(input.format);
    if (input.device) session.PickDevice(*input.device);
    for (std::size_t k = 0; k < kDesignOptions.size(); ++k) {
        if (!input.values[k]) continue;
        session.Paste(kDesignOptions[k].field, *input.values[k]);
        session.Leave(kDesignOptions[k].field);
    }
    return session;
}

bool PassRan(const TDesignInput& input) {
    // Picking the default state's device counts as no pick.
    bool ran = input.device && *input.device != TDesignState{}.device;
    for (const auto& value : input.values) ran = ran || value.has_value();
    return ran;
}

TDesignState ComputedState(const TDesignInput& input, const TDesignSession& entered) {
    if (PassRan(input)) return entered.State();
    // A copy is recalculated, so the entered session keeps its state from before the pass.
    TDesignSession computed = entered;
    computed.Recalculate();
    return computed.State();
}
