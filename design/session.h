#pragma once
// A designer's session without a window: what the user does to the entry
// fields and device buttons, carried out on a headless view exactly as the
// window carries it out.

#include <cstdint>
#include <string>
#include <string_view>

#include "design/design_state.h"
#include "design/headless_view.h"

class TDesignSession {
public:
    explicit TDesignSession(TNumberFormat format = {});
    // Copies carry on independently from the same design and window.
    TDesignSession(const TDesignSession& other);
    TDesignSession& operator=(const TDesignSession& other);
    // Same design state (bit for bit) and the same texts, colours and lines:
    // whatever follows is then the same too.
    bool operator==(const TDesignSession& other) const;

    // An edit by the user that leaves the text exactly as it was is no
    // alteration: it raises no change, so no change rule runs.
    //
    // Selects the whole text and types text one character (code point) at
    // a time; a character that would exceed the field's MaxLength is
    // refused. Empty text: select all and Delete.
    void Type(TEntryField field, std::string_view text);
    // Selects the whole text and pastes text, cut to MaxLength characters.
    void Paste(TEntryField field, std::string_view text);
    // One edit by the user (a key stroke, a deletion, a cut or a paste
    // anywhere in the field) that leaves text in the field. No length
    // limit: a program text longer than MaxLength can still be shortened.
    void Edit(TEntryField field, std::string_view text);
    // Leaving the field: its exit rule, then the recalculation pass.
    void Leave(TEntryField field);
    // The two halves of leaving a field, for tools that look in between.
    void ApplyExit(TEntryField field);
    void Recalculate();
    // Enter in a field: the recalculation pass only.
    void PressEnter();
    // Clicking a device button: SelectDevice and the pass, unless it is the
    // selected one, whose click raises nothing.
    void PickDevice(std::int32_t device);

    const TDesignState& State() const { return state_; }
    const THeadlessView& View() const { return view_; }

private:
    TDesignState state_;
    THeadlessView view_;
};
