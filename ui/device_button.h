#pragma once
// A device button: its handler runs only when it becomes the selected one
// of the three; a left click anywhere in its rectangle selects it, and only
// a left press gives it the focus; only the selected button is a Tab stop;
// the arrow keys move the focus, and with it the selection, to the
// neighbouring button; E alone (either case) presses the End button.

#include <QRadioButton>
#include <functional>

class TDeviceButton final : public QRadioButton {
public:
    explicit TDeviceButton(QWidget* parent);

    // Widens the button, left and top fixed, where the substitute font
    // makes its caption longer than the laid-out width.
    void FitCaption();

    // Selected by the layout: no handler runs.
    void SelectAtCreation();

    std::function<void()> onSelected;
    std::function<TDeviceButton*(TDeviceButton* from, int step)> neighbour;
    std::function<void()> onEndKey;

protected:
    bool hitButton(const QPoint& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SelectionChanged(bool selected);
    bool atCreation_ = false;
};
