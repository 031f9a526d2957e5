/*
 * Each action first changes the state, by the field's exit rule or the device choice, and then
 * runs one full recalculation pass; Enter runs the pass alone.
 */
#include "design/user_actions.h"

#include "design/entry_rules.h"
#include "design/recalculate.h"

void LeaveField(TDesignState& state, TDesignView& view, TEntryField field) {
    ApplyExitRule(state, view, field);
    Recalculate(state, view);
}

void PressEnter(TDesignState& state, TDesignView& view) { Recalculate(state, view); }

void PickDevice(TDesignState& state, TDesignView& view, std::int32_t device) {
    SelectDevice(state, device);
    Recalculate(state, view);
}
