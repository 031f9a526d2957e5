/*
 * Pairs each design-state quantity's text name with a pointer to its TDesignState member, so code
 * can read or write a quantity chosen by name on any state object.
 */
#pragma once
// The design state's quantities by name, in the order of the record.

#include <array>
#include <string_view>

#include "design/design_state.h"

struct TStateField {
    std::string_view name;
    // A pointer to member: state.*member reaches this quantity in whatever TDesignState it is
    // applied to.
    double TDesignState::*member;
};

// The entries follow the record's member order, not an order by name. The size 25 is fixed, so a
// 26th entry fails to compile, while a missing one leaves a trailing entry with an empty name and
// a null member.
inline constexpr std::array<TStateField, 25> kStateFields{{
    {"V_in", &TDesignState::V_in},
    {"V_led", &TDesignState::V_led},
    {"V_f", &TDesignState::V_f},
    {"I_led", &TDesignState::I_led},
    {"R_sense", &TDesignState::R_sense},
    {"L", &TDesignState::L},
    {"V_in_min", &TDesignState::V_in_min},
    {"V_in_max", &TDesignState::V_in_max},
    {"f_max", &TDesignState::f_max},
    {"V_sense_high", &TDesignState::V_sense_high},
    {"V_sense_low", &TDesignState::V_sense_low},
    {"R_switch", &TDesignState::R_switch},
    {"V_sense", &TDesignState::V_sense},
    {"V_hyst", &TDesignState::V_hyst},
    {"V_switch", &TDesignState::V_switch},
    {"R_sense_calc", &TDesignState::R_sense_calc},
    {"L_min", &TDesignState::L_min},
    {"f_sw", &TDesignState::f_sw},
    {"T_sw", &TDesignState::T_sw},
    {"duty", &TDesignState::duty},
    {"I_led_pp", &TDesignState::I_led_pp},
    {"I_sense_peak", &TDesignState::I_sense_peak},
    {"I_led_real", &TDesignState::I_led_real},
    {"T_r", &TDesignState::T_r},
    {"T_f", &TDesignState::T_f},
}};
