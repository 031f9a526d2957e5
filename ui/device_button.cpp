#include "ui/device_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyleOptionButton>

namespace {

// The gap between circle and caption of the layout's radio buttons, which
// is narrower than Qt's; the captions then fit the layout's widths.
class TDeviceButtonStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_RadioButtonLabelSpacing) return 4;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

TDeviceButton::TDeviceButton(QWidget* parent) : QRadioButton(parent) {
    auto* style = new TDeviceButtonStyle;
    style->setParent(this);
    setStyle(style);
    // The focus comes only from a left press (below) or the keyboard: Qt
    // would give it at a press of any mouse button.
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::toggled, this, [this](bool selected) { SelectionChanged(selected); });
}

void TDeviceButton::FitCaption() {
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const int captionEnd = contents.left() + fontMetrics().horizontalAdvance(text());
    if (captionEnd > width()) resize(captionEnd, height());
}

void TDeviceButton::SelectAtCreation() {
    atCreation_ = true;
    setChecked(true);
    atCreation_ = false;
}

void TDeviceButton::SelectionChanged(bool selected) {
    // The Tab stop moves with the selection.
    setFocusPolicy(selected ? Qt::TabFocus : Qt::NoFocus);
    if (selected && !atCreation_ && onSelected) onSelected();
}

void TDeviceButton::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    int step = 0;
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left: step = -1; break;
        case Qt::Key_Down:
        case Qt::Key_Right: step = 1; break;
        default: break;
    }
    if (step != 0 && mods == Qt::NoModifier && neighbour) {
        if (TDeviceButton* next = neighbour(this, step)) {
            // The focus moves first; the button so reached becomes selected.
            next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            next->setChecked(true);
        }
        event->accept();
        return;
    }
    // The End button's access key is case-blind: Shift+E, or E with Caps Lock, too.
    if (event->key() == Qt::Key_E && (mods == Qt::NoModifier || mods == Qt::ShiftModifier) && onEndKey) {
        event->accept();
        onEndKey();
        return;
    }
    QRadioButton::keyPressEvent(event);
}

bool TDeviceButton::hitButton(const QPoint& pos) const {
    // The whole rectangle is the button, not only the circle and caption.
    return rect().contains(pos);
}

void TDeviceButton::mousePressEvent(QMouseEvent* event) {
    // The focus moves first, so that a field being left runs its exit rule
    // before the button is pressed.
    if (event->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
    QRadioButton::mousePressEvent(event);
}
