#pragma once
// Starts the real main window as the program does and drives it the way
// a user does: mouse clicks and key strokes through the window system
// interface, never by calling handlers.

#include <QLocale>
#include <QPoint>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "design/design_state.h"
#include "design/headless_view.h"
#include "design/session.h"
#include "design/view.h"

class QWidget;
class TForm1;

// Everything the user sees that the design calculation writes, plus the
// design state, so that the window and a headless session compare whole.
struct TObservedState {
    std::array<std::string, kEntryFieldCount> entryTexts;
    std::array<std::string, kEntryFieldCount> entryColours;
    std::array<std::string, kResultLabelCount> labelTexts;
    std::array<std::string, kResultLabelCount> labelColours;
    std::vector<std::string> messages;
    std::vector<double> quantities;  // every double of the design state
    int device = 0;

    bool operator==(const TObservedState&) const = default;
};

TObservedState ObserveWindow(const TForm1& form);
TObservedState ObserveHeadless(const THeadlessView& view, const TDesignState& state);
// The first difference, for a failure message.
QString FirstDifference(const TObservedState& window, const TObservedState& headless);
// The first difference between Form1 and the session; empty where they agree.
QString DifferenceFrom(const TDesignSession& session);

// Resets the design state, sets the user's locale, creates and shows the
// window, and waits until it is active with the focus in u_led. With
// QUENLOR_TEST_OPEN_ANALYSIS set, the analysis window is opened first.
TForm1* StartWindow(const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates));
void CloseWindow();

// User input.
// Where the window is smaller than its client area, scrolls until the
// whole control is in view; a click or press does this first where its
// point is not in view.
void ScrollIntoView(QWidget* control);
// At the control's centre, or at a point in its own coordinates.
void Click(QWidget* control);
void Click(QWidget* control, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void Press(QWidget* control);
void Release(QWidget* control);
void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key stroke with the text it types (Caps Lock, for one, changes only the text).
void Key(int key, Qt::KeyboardModifiers modifiers, const QString& text);
// One key stroke for each character (code point), with the key of an ASCII character.
void TypeText(const QString& text);

// Counts the recalculation passes: each one begins by clearing the message window.
class TPassCounter {
public:
    explicit TPassCounter(TForm1& form);
    int Count() const { return *count_; }

private:
    std::shared_ptr<int> count_;
};

QString FocusName();
