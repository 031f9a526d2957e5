#pragma once
// The change and exit rules of the six entry fields.

#include <string>

#include "design/design_state.h"
#include "design/number_text.h"
#include "design/view.h"

struct TEntryFieldInfo {
    TEntryField field;
    double TDesignState::*quantity;
    int maxLength;  // characters the user may type or paste
    TMask mask;     // of the canonical text written back
};

const TEntryFieldInfo& EntryFieldInfo(TEntryField field);

// Applied on every change of the field's text: parses it into the bound
// quantity, applies the immediate corrections and the live colour, and
// empties a text that is not a number.
void ApplyChangeRule(TDesignState& state, TDesignView& view, TEntryField field);

// Applied when the user leaves the field: parses, clamps and writes the
// canonical text back (which runs the change rule when the text differs).
void ApplyExitRule(TDesignState& state, TDesignView& view, TEntryField field);

// The field's quantity in its canonical mask.
std::string CanonicalText(const TDesignState& state, TEntryField field, const TNumberFormat& format);
