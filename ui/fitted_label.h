#pragma once
// A label that sizes itself to its text with its left and top fixed (its
// height stays as laid out). A result label also carries its caption and
// value in its accessible name, since a fixed accessible name would hide
// the text from assistive tools.

#include <QLabel>

class TFittedLabel final : public QLabel {
public:
    TFittedLabel(QWidget* parent, const QString& accessibleCaption);

    // Replaces the text, refits the width, renews the accessible name.
    void ShowText(const QString& text);

private:
    void FitWidth();
    QString accessibleCaption_;
};
