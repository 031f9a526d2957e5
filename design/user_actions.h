#pragma once
// What the user's actions do to the design, in one place for the window's
// handlers and the headless session: leaving an entry field, Enter in one,
// and picking another device.

#include <cstdint>

#include "design/design_state.h"
#include "design/view.h"

// The field's exit rule, then the recalculation pass.
void LeaveField(TDesignState& state, TDesignView& view, TEntryField field);
// Enter in an entry field: the recalculation pass alone (no exit rule).
void PressEnter(TDesignState& state, TDesignView& view);
// A device button that becomes selected: SelectDevice, then the pass.
void PickDevice(TDesignState& state, TDesignView& view, std::int32_t device);
