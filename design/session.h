#pragma once
// A designer's session without a window: what the user does to the entry
// fields and device buttons, carried out on a headless view exactly as the
// window carries it out.

#include <cstdint>
#include <string>
#include <string_view>

#include "design_state.h"
#include "headless_view.h"

class TDesignSession {
public:
    explicit TDesignSession(TNumberFormat format = {});
    TDesignSession(const TDesignSession&) = delete;
    TDesignSession& operator=(const TDesignSession&) = delete;

    // Selects the whole text and types text one character (code point) at
    // a time; a character that would exceed the field's MaxLength is
    // refused. Empty text: select all and Delete.
    void Type(TEntryField field, std::string_view text);
    // Selects the whole text and pastes text, cut to MaxLength characters.
    void Paste(TEntryField field, std::string_view text);
    // Leaving the field: its exit rule, then the recalculation pass.
    void Leave(TEntryField field);
    // Enter in the field: the recalculation pass only.
    void Enter(TEntryField field);
    // Picking a device button: SelectDevice and the pass, unless it is the selected one.
    void PickDevice(std::int32_t device);

    const TDesignState& State() const { return state_; }
    const THeadlessView& View() const { return view_; }

private:
    TDesignState state_;
    THeadlessView view_;
};
