#include "headless_view.h"

#include "entry_rules.h"
#include "start_state.h"

THeadlessView::THeadlessView(TDesignState& state, TNumberFormat format) : state_(state), format_(std::move(format)) {
    for (TEntryField field : kEntryFields) {
        entryTexts_[IndexOf(field)] = kLayoutEntryTexts[IndexOf(field)];
        entryColours_[IndexOf(field)] = TColour::clInfoBk;
    }
    for (TResultLabel label : kResultLabels) {
        labelTexts_[IndexOf(label)] = kLayoutLabels[IndexOf(label)].caption;
        labelColours_[IndexOf(label)] = kLayoutLabels[IndexOf(label)].colour;
    }
    messages_.assign(kLayoutMessages.begin(), kLayoutMessages.end());
    WriteStartTexts(state_, *this);
}

void THeadlessView::WriteEntryText(TEntryField field, const std::string& text) {
    std::string& current = entryTexts_[IndexOf(field)];
    if (current == text) return;
    current = text;
    ApplyChangeRule(state_, *this, field);
}
