/*
 * Carries out user actions on a headless view bound to the session's own design state. Edits go
 * through the view's WriteEntryText. Leave, Enter and device picks then hand off to the exit rule,
 * recalculation and device selection routines. Copies rebind the view to the copy's state, and
 * equality compares state bitwise plus everything the view shows.
 */
#include "design/session.h"

#include <cstring>

#include "design/entry_rules.h"
#include "design/recalculate.h"
#include "design/state_fields.h"
#include "design/user_actions.h"
#include "design/utf8.h"

TDesignSession::TDesignSession(TNumberFormat format) : view_(state_, std::move(format)) {}

void TDesignSession::Type(TEntryField field, std::string_view text) {
    if (text.empty()) {
        Edit(field, "");
        return;
    }
    const std::size_t maxLength = EntryFieldInfo(field).maxLength;
    bool first = true;
    // The field text is read back from the view before each character, so each keystroke builds on
    // whatever the previous Edit left. For example, with maxLength 3, typing "12345" writes "1",
    // "12" and "123", and then refuses 4 and 5.
    while (!text.empty()) {
        const std::string_view character = text.substr(0, FirstCodePointLength(text));
        text.remove_prefix(character.size());
        // The first character replaces the selected whole text.
        std::string next = first ? std::string() : view_.EntryText(field);
        first = false;
        if (CodePointCount(next) + 1 > maxLength) continue;
        next += character;
        Edit(field, next);
    }
}

void TDesignSession::Paste(TEntryField field, std::string_view text) {
    Edit(field, CutToCodePoints(text, EntryFieldInfo(field).maxLength));
}

// The view raises the change only for a differing text, as the window's field does.
void TDesignSession::Edit(TEntryField field, std::string_view text) { view_.WriteEntryText(field, std::string(text)); }

void TDesignSession::Leave(TEntryField field) { LeaveField(state_, view_, field); }

void TDesignSession::ApplyExit(TEntryField field) { ApplyExitRule(state_, view_, field); }

void TDesignSession::Recalculate() { ::Recalculate(state_, view_); }

void TDesignSession::PressEnter() { ::PressEnter(state_, view_); }

void TDesignSession::PickDevice(std::int32_t device) {
    // Clicking the already selected device raises nothing, so no pass runs.
    if (device == state_.device) return;
    ::PickDevice(state_, view_, device);
}

// state_ is declared before view_, so the copied state exists when the view binds its reference to
// it. The new view's writes then act on this session's own state.
TDesignSession::TDesignSession(const TDesignSession& other) : state_(other.state_), view_(state_, other.view_) {}

TDesignSession& TDesignSession::operator=(const TDesignSession& other) {
    state_ = other.state_;
    // The view keeps its reference to this session's state_; only texts, colours and lines are
    // taken over.
    view_.CopyShowing(other.view_);
    return *this;
}

// The comparison below must see every field of the design state.
static_assert(sizeof(TDesignState) == sizeof(double) * (kStateFields.size() + 1));

bool TDesignSession::operator==(const TDesignSession& other) const {
    if (state_.device != other.state_.device) return false;
    for (const TStateField& field : kStateFields)
        if (std::memcmp(&(state_.*field.member), &(other.state_.*field.member), sizeof(double)) != 0) return false;
    return view_.SameShowing(other.view_);
}
