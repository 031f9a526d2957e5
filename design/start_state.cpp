#include "start_state.h"

#include "entry_rules.h"

void WriteStartTexts(TDesignState& state, TDesignView& view) {
    for (TEntryField field : kStartWriteOrder)
        view.WriteEntryText(field, CanonicalText(state, field, view.NumberFormat()));
}
