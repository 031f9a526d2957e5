#pragma once
// The End button: pressed by a left click (only a left press gives it the
// focus), by Space or Enter while focused, by E alone (either case) while
// focused, and by its access key Alt+E (Alt+Shift+E too), which presses it
// at once without moving the focus.

#include <QPushButton>

class TEndButton final : public QPushButton {
public:
    explicit TEndButton(QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
