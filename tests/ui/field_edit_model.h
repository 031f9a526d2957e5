#pragma once
// What one key stroke, deletion, cut or paste leaves in an entry field,
// worked out from the text, cursor and selection that the user sees and
// the field's typing limit, without the field's own code: the monkey
// test's expectation of a user's alteration.

#include <QString>
#include <optional>

struct TFieldEditing {
    QString text;
    int cursor = 0;             // UTF-16 position
    int selectionStart = -1;    // -1: nothing selected
    int selectionLength = 0;    // UTF-16 units
    int maxLength = 0;          // characters (code points) the user may type or paste
};

// The text after the edit, or nullopt where the edit does not touch the
// text. A text equal to the one before is no alteration either: the field
// reports no change for it, and the session's edit raises none.
std::optional<QString> AfterTyping(const TFieldEditing& field, const QString& character);
std::optional<QString> AfterBackspace(const TFieldEditing& field);
std::optional<QString> AfterDelete(const TFieldEditing& field);
std::optional<QString> AfterCut(const TFieldEditing& field);
std::optional<QString> AfterPaste(const TFieldEditing& field, const QString& clip);
