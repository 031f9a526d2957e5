/*
 * Defines the window's design record and copies a device's table row into a state.
 */
#include "design/design_state.h"

TDesignState DesignState;

void SelectDevice(TDesignState& state, std::int32_t device) {
    const TDeviceProfile& row = ProfileOf(device);
    state.device = device;
    state.V_in_max = row.V_in_max;
    state.V_in_min = row.V_in_min;
    // Only lowered: a V_in below V_in_min stays.
    if (state.V_in > row.V_in_max) state.V_in = row.V_in_max;
    state.V_sense_high = row.V_sense_high;
    state.V_sense_low = row.V_sense_low;
    state.f_max = row.f_max;
    state.R_switch = row.R_switch;
}
