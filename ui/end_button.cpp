#include "ui/end_button.h"

#include <QKeyEvent>
#include <QMouseEvent>

TEndButton::TEndButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
    // The focus comes only from a left press (below) or the keyboard: Qt
    // would give it at a press of any mouse button.
    setFocusPolicy(Qt::TabFocus);
    // Access keys are case-blind: Alt+Shift+E presses it as Alt+E does
    // (Qt's mnemonic from the caption "&End" is Alt+E only).
    grabShortcut(QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_E));
}

bool TEndButton::event(QEvent* event) {
    // Qt's own access key moves the focus and clicks later; this one clicks now.
    if (event->type() == QEvent::Shortcut) {
        click();
        return true;
    }
    return QPushButton::event(event);
}

void TEndButton::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool accessKey = event->key() == Qt::Key_E && (mods == Qt::NoModifier || mods == Qt::ShiftModifier);
    if ((enter && mods == Qt::NoModifier) || accessKey) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TEndButton::mousePressEvent(QMouseEvent* event) {
    // The focus moves first, so that a field being left runs its exit rule
    // and a pass before the window closes.
    if (event->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
    QPushButton::mousePressEvent(event);
}
