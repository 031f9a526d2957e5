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

// The text after the alteration, or nullopt where the text is not altered
// (the field reports no change then).
std::optional<QString> AfterTyping(const TFieldEditing& field, const QString& character);
std::optional<QString> AfterBackspace(const TFieldEditing& field);
std::optional<QString> AfterDelete(const TFieldEditing& field);
std::optional<QString> AfterCut(const TFieldEditing& field);
std::optional<QString> AfterPaste(const TFieldEditing& field, const QString& clip);
