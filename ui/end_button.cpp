#include "end_button.h"

#include <QKeyEvent>

TEndButton::TEndButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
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
    if (mods == Qt::NoModifier && (enter || event->key() == Qt::Key_E)) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
