// The 22 event handlers of the main window. Each applies one rule of the
// design calculation; the toolkit semantics they rely on come from the
// entry field, device button and End button classes. Those that run a
// recalculation pass then tell the pass listeners.

#include "design/design_state.h"
#include "design/entry_rules.h"
#include "ui/form1.h"
#include "design/user_actions.h"

namespace {
// The character the key-press handlers take as Enter. Any other key returns at once, so typing in
// a field reaches only its Change handler and runs no pass.
constexpr QChar kCarriageReturn(13);
}

// A change applies only that field's change rule and tells no pass listener; leaving the field or
// pressing Enter is what runs a pass and calls PassRan.
void TForm1::u_inChange() { ApplyChangeRule(DesignState, view_, TEntryField::u_in); }
void TForm1::u_inExit() {
    LeaveField(DesignState, view_, TEntryField::u_in);
    PassRan();
}
// Enter names no field: PressEnter gets only the state and the view, so the six key-press handlers
// behave alike whichever field has focus.
void TForm1::u_inKeyPress(QChar key) {
    if (key != kCarriageReturn) return;
    PressEnter(DesignState, view_);
    PassRan();
}

void TForm1::u_ledChange() { ApplyChangeRule(DesignState, view_, TEntryField::u_led); }
void TForm1::u_ledExit() {
    LeaveField(DesignState, view_, TEntryField::u_led);
    PassRan();
}
void TForm1::u_ledKeyPress(QChar key) {
    if (key != kCarriageReturn) return;
    PressEnter(DesignState, view_);
    PassRan();
}

void TForm1::u_fChange() { ApplyChangeRule(DesignState, view_, TEntryField::u_f); }
void TForm1::u_fExit() {
    LeaveField(DesignState, view_, TEntryField::u_f);
    PassRan();
}
void TForm1::u_fKeyPress(QChar key) {
    if (key != kCarriageReturn) return;
    PressEnter(DesignState, view_);
    PassRan();
}

void TForm1::i_ledChange() { ApplyChangeRule(DesignState, view_, TEntryField::i_led); }
void TForm1::i_ledExit() {
    LeaveField(DesignState, view_, TEntryField::i_led);
    PassRan();
}
void TForm1::i_ledKeyPress(QChar key) {
    if (key != kCarriageReturn) return;
    PressEnter(DesignState, view_);
    PassRan();
}

void TForm1::r_senseChange() { ApplyChangeRule(DesignState, view_, TEntryField::r_sense); }
void TForm1::r_senseExit() {
    LeaveField(DesignState, view_, TEntryField::r_sense);
    PassRan();
}
void TForm1::r_senseKeyPress(QChar key) {
    if (key != kCarriageReturn) return;
    PressEnter(DesignState, view_);
    PassRan();
}

void TForm1::LinChange() { ApplyChangeRule(DesignState, view_, TEntryField::Lin); }
void TForm1::LinExit() {
    LeaveField(DesignState, view_, TEntryField::Lin);
    PassRan();
}
void TForm1::LinKeyPress(QChar key) {
    if (key != kCarriageReturn) return;
    PressEnter(DesignState, view_);
    PassRan();
}

// Each device button hands its own number, 1 to 3, to PickDevice, then tells the listeners like
// the other pass-running handlers.
void TForm1::RadioButton1Click() {
    PickDevice(DesignState, view_, 1);
    PassRan();
}
void TForm1::RadioButton2Click() {
    PickDevice(DesignState, view_, 2);
    PassRan();
}
void TForm1::RadioButton3Click() {
    PickDevice(DesignState, view_, 3);
    PassRan();
}

// End only closes the window; no pass runs and no listener is told.
void TForm1::EndeButtonClick() { close(); }

// Calls each listener in passListeners_ in the container's order, with no arguments.
void TForm1::PassRan() {
    for (const auto& listener : passListeners_) listener();
}
