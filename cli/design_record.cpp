/*
 * Keeps a copyable snapshot of a design session. TRecordView holds the entry texts, colours,
 * result labels and message lines taken from the session's view, and TDesignRecord pairs it with
 * its own copy of the design state. The view refers to the record's own state, so the change, exit
 * and recalculation rules run on the record without touching the session. Two records are equal
 * when the state bits, texts, colours and lines all match.
 */
#include "design_record.h"

#include <cstring>

#include "entry_rules.h"
#include "recalculate.h"
#include "state_fields.h"
#include "utf8.h"

TRecordView::TRecordView(TDesignState& state, const TDesignSession& session)
    : state_(state), format_(session.View().NumberFormat()) {
    const THeadlessView& view = session.View();
    for (TEntryField field : kEntryFields) {
        entryTexts_[IndexOf(field)] = view.EntryText(field);
        entryColours_[IndexOf(field)] = view.EntryColour(field);
    }
    for (TResultLabel label : kResultLabels) {
        labelTexts_[IndexOf(label)] = view.LabelText(label);
        labelColours_[IndexOf(label)] = view.LabelColour(label);
    }
    messages_ = view.Messages();
}

// Binds to the given state, which belongs to the new record, and copies only the other view's
// displayed content.
TRecordView::TRecordView(TDesignState& state, const TRecordView& other) : state_(state), format_(other.format_) {
    CopyFrom(other);
}

void TRecordView::CopyFrom(const TRecordView& other) {
    format_ = other.format_;
    entryTexts_ = other.entryTexts_;
    entryColours_ = other.entryColours_;
    labelTexts_ = other.labelTexts_;
    labelColours_ = other.labelColours_;
    messages_ = other.messages_;
}

void TRecordView::WriteEntryText(TEntryField field, const std::string& text) {
    std::string& current = entryTexts_[IndexOf(field)];
    if (current == text) return;
    current = text;
    // The text is stored before the rule runs, so the rule reads the new text through this view.
    ApplyChangeRule(state_, *this, field);
}

bool TRecordView::operator==(const TRecordView& other) const {
    return entryTexts_ == other.entryTexts_ && entryColours_ == other.entryColours_ &&
           labelTexts_ == other.labelTexts_ && labelColours_ == other.labelColours_ && messages_ == other.messages_;
}

TDesignRecord::TDesignRecord(const TDesignSession& session) : state_(session.State()), view_(state_, session) {}

// state_ is declared before view_, so it is copied first, and the new view binds to this record's
// state, not to other's.
TDesignRecord::TDesignRecord(const TDesignRecord& other) : state_(other.state_), view_(state_, other.view_) {}

TDesignRecord& TDesignRecord::operator=(const TDesignRecord& other) {
    state_ = other.state_;
    // CopyFrom leaves view_ bound to this record's state_, which the line above has just
    // overwritten.
    view_.CopyFrom(other.view_);
    return *this;
}

void TDesignRecord::Paste(TEntryField field, std::string_view text) {
    view_.WriteEntryText(field, std::string(CutToCodePoints(text, EntryFieldInfo(field).maxLength)));
}

void TDesignRecord::ApplyExit(TEntryField field) { ApplyExitRule(state_, view_, field); }

void TDesignRecord::Recalculate() { ::Recalculate(state_, view_); }

// The comparison below must see every field of the record.
static_assert(sizeof(TDesignState) == sizeof(double) * (kStateFields.size() + 1));

bool TDesignRecord::operator==(const TDesignRecord& other) const {
    if (state_.device != other.state_.device) return false;
    for (const TStateField& field : kStateFields)
        if (std::memcmp(&(state_.*field.member), &(other.state_.*field.member), sizeof(double)) != 0) return false;
    return view_ == other.view_;
}
