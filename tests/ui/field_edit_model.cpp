#include "tests/ui/field_edit_model.h"

#include <QList>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

int CodePoints(const QString& text) { return static_cast<int>(text.toUcs4().size()); }

bool HasSelection(const TFieldEditing& f) { return f.selectionStart >= 0 && f.selectionLength > 0; }

// Room for the user's characters once the selection is replaced.
int Room(const TFieldEditing& f) {
    const int selected = HasSelection(f) ? CodePoints(f.text.mid(f.selectionStart, f.selectionLength)) : 0;
    return f.maxLength - CodePoints(f.text) + selected;
}

// The selection, or nothing at the cursor, replaced by inserted.
QString Replaced(const TFieldEditing& f, const QString& inserted) {
    QString text = f.text;
    if (HasSelection(f)) return text.replace(f.selectionStart, f.selectionLength, inserted);
    return text.insert(f.cursor, inserted);
}

}  // namespace

std::optional<QString> AfterTyping(const TFieldEditing& f, const QString& character) {
    if (CodePoints(character) > Room(f)) return std::nullopt;  // refused: the field is full
    return Replaced(f, character);
}

std::optional<QString> AfterBackspace(const TFieldEditing& f) {
    if (HasSelection(f)) return Replaced(f, {});
    if (f.cursor == 0) return std::nullopt;
    // One character back: both halves of a surrogate pair.
    const bool pair = f.cursor >= 2 && f.text[f.cursor - 1].isLowSurrogate() && f.text[f.cursor - 2].isHighSurrogate();
    const int count = pair ? 2 : 1;
    return QString(f.text).remove(f.cursor - count, count);
}

std::optional<QString> AfterDelete(const TFieldEditing& f) {
    if (HasSelection(f)) return Replaced(f, {});
    if (f.cursor >= f.text.size()) return std::nullopt;
    // Forward to the next cursor stop, the end of the grapheme.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, f.text);
    finder.setPosition(f.cursor);
    const qsizetype next = finder.toNextBoundary();
    return QString(f.text).remove(f.cursor, static_cast<int>(next) - f.cursor);
}

std::optional<QString> AfterCut(const TFieldEditing& f) {
    if (!HasSelection(f)) return std::nullopt;
    return Replaced(f, {});
}

std::optional<QString> AfterPaste(const TFieldEditing& f, const QString& clip) {
    // The first line only, cut to the room left.
    const QList<uint> line = clip.section(QLatin1Char('\n'), 0, 0).toUcs4();
    const qsizetype fitting = std::clamp<qsizetype>(Room(f), 0, line.size());
    const QString pasted = QString::fromUcs4(reinterpret_cast<const char32_t*>(line.constData()), fitting);
    if (pasted.isEmpty() && !HasSelection(f)) return std::nullopt;
    return Replaced(f, pasted);
}
