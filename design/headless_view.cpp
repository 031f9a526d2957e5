/*
 * Keeps the entry texts, colours, result labels and messages in memory in place of a window,
 * starting from the layout and the start texts, and passes each changed entry text to
 * ApplyChangeRule with the bound state.
 */
#include "design/headless_view.h"

#include "design/entry_rules.h"
#include "design/start_state.h"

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
    // An unchanged text runs no rule, so writing back an equal canonical text ends the exit rule
    // there.
    if (current == text) return;
    current = text;
    ApplyChangeRule(state_, *this, field);
}

// Binds a different state and copies only what is shown; the state's values are not copied.
THeadlessView::THeadlessView(TDesignState& state, const THeadlessView& other) : state_(state) { CopyShowing(other); }

void THeadlessView::CopyShowing(const THeadlessView& other) {
    format_ = other.format_;
    entryTexts_ = other.entryTexts_;
    entryColours_ = other.entryColours_;
    labelTexts_ = other.labelTexts_;
    labelColours_ = other.labelColours_;
    messages_ = other.messages_;
}

bool THeadlessView::SameShowing(const THeadlessView& other) const {
    // Of the format, only the two separators are compared.
    return entryTexts_ == other.entryTexts_ && entryColours_ == other.entryColours_ &&
           labelTexts_ == other.labelTexts_ && labelColours_ == other.labelColours_ && messages_ == other.messages_ &&
           format_.decimalSeparator == other.format_.decimalSeparator &&
           format_.thousandsSeparator == other.format_.thousandsSeparator;
}
