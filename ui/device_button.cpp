#include "device_button.h"

#include <QKeyEvent>

TDeviceButton::TDeviceButton(QWidget* parent) : QRadioButton(parent) {
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractButton::toggled, this, [this](bool selected) { SelectionChanged(selected); });
}

void TDeviceButton::SelectAtCreation() {
    atCreation_ = true;
    setChecked(true);
    atCreation_ = false;
}

void TDeviceButton::SelectionChanged(bool selected) {
    // The Tab stop moves with the selection.
    setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
    if (selected && !atCreation_ && onSelected) onSelected();
}

void TDeviceButton::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    int step = 0;
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left: step = -1; break;
        case Qt::Key_Down:
        case Qt::Key_Right: step = 1; break;
        default: break;
    }
    if (step != 0 && mods == Qt::NoModifier && neighbour) {
        if (TDeviceButton* next = neighbour(this, step)) {
            // The focus moves first; the button so reached becomes selected.
            next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            next->setChecked(true);
        }
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_E && mods == Qt::NoModifier && onEndKey) {
        event->accept();
        onEndKey();
        return;
    }
    QRadioButton::keyPressEvent(event);
}
