#pragma once
// The End button: pressed by a click, by Space or Enter while focused, by
// E alone while focused, and by its access key Alt+E, which presses it at
// once without moving the focus.

#include <QPushButton>

class TEndButton final : public QPushButton {
public:
    explicit TEndButton(QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
