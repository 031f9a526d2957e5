#pragma once

#include "design/design_state.h"
#include "design/view.h"

// The recalculation pass: validates every input against the selected
// device, writes each entry field back in its canonical text, computes
// and shows every result, colours what it changed or flagged and lists
// its findings in the message window, ending with the closing line.
void Recalculate(TDesignState& state, TDesignView& view);

inline constexpr const char* kClosingLine =
    "Enter your design parameters into the relevant boxes and continue using TAB ...";
