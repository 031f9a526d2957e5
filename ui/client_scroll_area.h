#pragma once
// The window's client area, scrollable where the screen cannot show it
// whole. The scroll area itself is invisible to the window's behaviour: it
// takes no focus, its scroll bars take none, and it handles no key, so
// focus moves, exit events and every key go exactly as without it. The
// control that receives the focus is scrolled into view.

#include <QScrollArea>

class TClientScrollArea final : public QScrollArea {
public:
    // Takes ownership of the client, which keeps its fixed size.
    TClientScrollArea(QWidget* parent, QWidget* client);

    // Width of the vertical, height of the horizontal scroll bar.
    int ScrollBarExtent() const;

    // Scrolls the least that shows the whole control of the client, with
    // `margin` pixels around it where the window is large enough.
    void ShowWhole(QWidget* control, int margin);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FocusChanged(QWidget* now);
};
