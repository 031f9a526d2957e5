/*
 * Implements the message window on QPlainTextEdit, keeping its own line count so that an empty
 * window reports no lines although the editor always holds one empty paragraph.
 */
#include "ui/message_memo.h"

#include <QScrollBar>
#include <QTextCursor>

TMessageMemo::TMessageMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::ClickFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    setUndoRedoEnabled(false);
}

void TMessageMemo::Clear() {
    clear();
    // Reset with the text, so the next AddLine replaces rather than appends.
    lineCount_ = 0;
}

void TMessageMemo::AddLine(const QString& line) {
    // The first line goes into the empty first paragraph; later ones append.
    if (lineCount_ == 0) setPlainText(line);
    else appendPlainText(line);
    ++lineCount_;
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    // The start of the last block, so the newest line's left edge is scrolled into view.
    end.movePosition(QTextCursor::StartOfBlock);
    setTextCursor(end);
    ensureCursorVisible();
}

QStringList TMessageMemo::Lines() const {
    // Otherwise split would return one empty string.
    if (lineCount_ == 0) return {};
    return toPlainText().split(QLatin1Char('\n'));
}
