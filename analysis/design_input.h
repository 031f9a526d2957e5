#pragma once
// A design as a designer enters it: the device and the texts of some of
// the six entry fields, with the separators of the number texts. Entering
// it starts from the window's start state, picks the device, then pastes
// each given text into its field and leaves the field, in the order vled,
// iled, rsense, vin, l, vf.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "design/number_text.h"
#include "design/session.h"
#include "design/view.h"

struct TDesignOption {
    std::string_view option;  // "vled", ...
    TEntryField field;
};

// The design options in the order in which they are entered.
inline constexpr std::array<TDesignOption, 6> kDesignOptions{{
    {"vled", TEntryField::u_led},
    {"iled", TEntryField::i_led},
    {"rsense", TEntryField::r_sense},
    {"vin", TEntryField::u_in},
    {"l", TEntryField::Lin},
    {"vf", TEntryField::u_f},
}};

// Index into kDesignOptions of an option name (vin) or field name (u_in).
std::optional<std::size_t> DesignOptionByName(std::string_view name);

struct TDesignInput {
    std::optional<std::int32_t> device;
    std::array<std::optional<std::string>, kDesignOptions.size()> values;  // by kDesignOptions index
    TNumberFormat format;

    bool operator==(const TDesignInput&) const = default;
};

// The design as the window shows it after these actions.
TDesignSession EnterDesign(const TDesignInput& input);

// Whether entering the input ran a recalculation pass (a field was left or
// another device picked); without one the results are the layout captions.
bool PassRan(const TDesignInput& input);

// The design state as a pass computed it: the entered design's, or, where
// no pass has run, that of the pass Enter would run.
TDesignState ComputedState(const TDesignInput& input, const TDesignSession& entered);
