#include "ui/client_scroll_area.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

TClientScrollArea::TClientScrollArea(QWidget* parent, QWidget* client) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    setWidget(client);  // bars only as needed, the client at its own size
    viewport()->setBackgroundRole(QPalette::Window);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

int TClientScrollArea::ScrollBarExtent() const {
    // What the scroll area itself sets aside for a bar.
    return verticalScrollBar()->sizeHint().width();
}

void TClientScrollArea::keyPressEvent(QKeyEvent* event) {
    // Page and arrow keys pass on to the window as they would without the scroll area.
    event->ignore();
}

void TClientScrollArea::FocusChanged(QWidget* now) {
    // A control focused by a mouse press is already in view; scrolling it
    // away under the pointer would make the release miss it.
    if (QApplication::mouseButtons() != Qt::NoButton) return;
    constexpr int kContext = 16;  // a little of what lies around it
    if (now && widget() && widget()->isAncestorOf(now)) ShowWhole(now, kContext);
}

void TClientScrollArea::ShowWhole(QWidget* control, int margin) {
    // Not ensureWidgetVisible, which settles for a field's text cursor.
    const QRect rect(control->mapTo(widget(), QPoint(0, 0)), control->size());
    // Half sizes rounded up, so that an odd size keeps its last pixel.
    ensureVisible(rect.center().x(), rect.center().y(), (rect.width() + 1) / 2 + margin,
                  (rect.height() + 1) / 2 + margin);
}
