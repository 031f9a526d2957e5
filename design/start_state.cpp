/*
 * Writes each entry field's canonical start text, in start-up write order.
 */
#include "design/start_state.h"

#include "design/entry_rules.h"

void WriteStartTexts(TDesignState& state, TDesignView& view) {
    for (TEntryField field : kStartWriteOrder)
        view.WriteEntryText(field, CanonicalText(state, field, view.NumberFormat()));
}
