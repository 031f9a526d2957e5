#include "ui/entry_edit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

namespace {

constexpr QChar kCarriageReturn(13);
constexpr QChar kLineFeed(10);

// Characters as the user counts them (code points, not UTF-16 units).
int CharCount(const QString& text) { return static_cast<int>(text.toUcs4().size()); }

QString FirstChars(const QString& text, int count) {
    const QList<uint> codePoints = text.toUcs4();
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()),
                             std::min<qsizetype>(count, codePoints.size()));
}

// The character that a key event types, or a null character. The code
// decides, not the key, as a US keyboard layout gives it: Return and keypad
// Enter type 13, with Shift too, and 10 with Ctrl; Ctrl+M types 13, with
// Shift too; with Alt or the system key (window menu and system shortcuts)
// neither types anything, and Ctrl+Shift+Return types nothing either.
QChar TypedCharacter(const QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const bool system = mods & (Qt::AltModifier | Qt::MetaModifier);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (system || (ctrl && shift)) return {};
        return ctrl ? kLineFeed : kCarriageReturn;
    }
    if (event->key() == Qt::Key_M && ctrl && !system) return kCarriageReturn;
    return event->text().isEmpty() ? QChar() : event->text().front();
}

// Whether the line edit puts the key's text into the field, or may: any
// character but a control code (a character outside the printable ones
// too: a surrogate pair, a format character), unless Ctrl without Alt
// makes the key a command; a format character goes in even then.
bool InsertsText(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty() || text.front().category() == QChar::Other_Control) return false;
    if (text.front().category() == QChar::Other_Format) return true;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return mods != Qt::ControlModifier;
}

}  // namespace

TEntryEdit::TEntryEdit(QWidget* parent, int maxLength) : QLineEdit(parent), maxLength_(maxLength) {
    // A drop would bypass the typing limit; the layout's fields take none.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, [this] { TextAltered(); });
}

void TEntryEdit::WriteText(const QString& text) {
    if (text == this->text()) return;
    programWrite_ = true;
    setText(text);
    programWrite_ = false;
    changedText_ = text;
    if (onChange) onChange();
}

void TEntryEdit::TextAltered() {
    // textChanged comes last in the line edit's own update, so a handler
    // that writes the field again (emptying it) leaves no stale text behind.
    // Qt emits it for a selection replaced by the same text too, which
    // alters nothing.
    if (programWrite_ || text() == changedText_) return;
    changedText_ = text();
    if (onChange) onChange();
}

int TEntryEdit::RoomForTyping() const { return maxLength_ - CharCount(text()) + CharCount(selectedText()); }

void TEntryEdit::PasteWithinLimit(const QString& clip) {
    if (isReadOnly()) return;
    // Only the first line of a multi-line clip goes into a one-line field.
    const QString line = clip.section(QLatin1Char('\n'), 0, 0);
    const int room = std::max(RoomForTyping(), 0);
    const QString fitting = FirstChars(line, room);
    if (fitting.isEmpty() && !hasSelectedText()) return;
    insert(fitting);
}

void TEntryEdit::keyPressEvent(QKeyEvent* event) {
    const QChar typed = TypedCharacter(event);
    if (!typed.isNull() && onKeyPress) onKeyPress(typed);
    if (typed == kCarriageReturn) {
        // Enter belongs to the key handler; the window has no default button.
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        PasteWithinLimit(QApplication::clipboard()->text(QClipboard::Clipboard));
        event->accept();
        return;
    }
    if (InsertsText(event) && CharCount(event->text()) > RoomForTyping()) {
        event->accept();  // refused: the field is full
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEntryEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!onExit) return;
    // A popup, a switch to another application or the closing window is
    // no leaving; only a new focus inside this window is. The focus has
    // already moved when this runs, and the new control is entered after.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) return;
    const QWidget* next = QApplication::focusWidget();
    if (next && next != this && next->window() == window()) onExit();
}

void TEntryEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        paste->disconnect();
        connect(paste, &QAction::triggered, this,
                [this] { PasteWithinLimit(QApplication::clipboard()->text(QClipboard::Clipboard)); });
    }
    menu->popup(event->globalPos());
}

void TEntryEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the X11 selection; it obeys the limit too.
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        deselect();
        PasteWithinLimit(QApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TEntryEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (!commit.isEmpty() && CharCount(commit) > RoomForTyping() + event->replacementLength()) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(FirstChars(commit, std::max(RoomForTyping(), 0)), event->replacementStart(),
                            event->replacementLength());
        QLineEdit::inputMethodEvent(&cut);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}
