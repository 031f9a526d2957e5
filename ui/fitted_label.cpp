/*
 * Sets up a plain, unindented, top-left label and, on each ShowText, sizes its width to the text's
 * advance in its font, keeping the height.
 */
#include "ui/fitted_label.h"

#include <QFontMetrics>

TFittedLabel::TFittedLabel(QWidget* parent, const QString& accessibleCaption)
    : QLabel(parent), accessibleCaption_(accessibleCaption) {
    setMargin(0);
    setIndent(0);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TFittedLabel::ShowText(const QString& text) {
    setText(text);
    FitWidth();
    // An empty caption leaves the accessible name as it was.
    if (!accessibleCaption_.isEmpty()) setAccessibleName(accessibleCaption_ + QStringLiteral(": ") + text);
}

void TFittedLabel::FitWidth() {
    resize(QFontMetrics(font()).horizontalAdvance(text()), height());
}
