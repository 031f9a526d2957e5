#pragma once
// Whether `quenlor` has a display to open its window on, and one clear
// line where it has none, in place of the toolkit's own messages.

#include <string>

// A display or a platform is named: DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM.
bool DisplayNamed();

// The line for standard error where there is no display; reason: why not.
std::string NoDisplayLine(const std::string& reason);

// While it lives (around the construction of QApplication), the toolkit's
// failure to open the display ends the program with NoDisplayLine and exit
// status 1; the toolkit's other messages are passed on once it ends.
class TDisplayFailureGuard {
public:
    TDisplayFailureGuard();
    ~TDisplayFailureGuard();
    TDisplayFailureGuard(const TDisplayFailureGuard&) = delete;
    TDisplayFailureGuard& operator=(const TDisplayFailureGuard&) = delete;
};
