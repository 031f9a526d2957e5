#pragma once
// An entry field with the event semantics the handlers rely on:
// - change: once per alteration by the user, and once per program write of
//   a differing text, synchronously inside the write; never for an equal
//   text, also where the user's edit (a paste, a key, a cut, undo) leaves
//   the text exactly as it was;
// - exit: only when the focus moves to another control of the same window;
// - key press: for every typed character before the field handles it, with
//   Return, keypad Enter and Ctrl+M (without Alt) as the carriage return,
//   Ctrl+Return as the line feed;
// - the length limit binds only what the user types or pastes.

#include <QLineEdit>
#include <functional>

class TEntryEdit final : public QLineEdit {
public:
    TEntryEdit(QWidget* parent, int maxLength);

    // The program's write: an equal text does nothing; a differing one
    // replaces the text and runs the change handler before returning.
    void WriteText(const QString& text);

    std::function<void()> onChange;
    std::function<void()> onExit;
    std::function<void(QChar)> onKeyPress;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void TextAltered();
    // Room left for the user's characters once the selection is replaced.
    int RoomForTyping() const;
    void PasteWithinLimit(const QString& clip);

    int maxLength_;
    bool programWrite_ = false;
    // The text as of the last change raised: an edit that leaves it alters nothing.
    QString changedText_;
};
