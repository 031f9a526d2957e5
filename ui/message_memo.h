#pragma once
// The message window: read-only for the user but selectable and copyable,
// long lines wrapped at word boundaries, vertical scroll bar always shown;
// an appended line is scrolled into view.

#include <QPlainTextEdit>
#include <QStringList>

class TMessageMemo final : public QPlainTextEdit {
public:
    explicit TMessageMemo(QWidget* parent);

    void Clear();
    void AddLine(const QString& line);
    QStringList Lines() const;

private:
    int lineCount_ = 0;
};
