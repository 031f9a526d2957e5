#include "ui/window_placement.h"

#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "ui/form1.h"

namespace {

// Below this the window would be no use; a screen this small is not expected.
constexpr QSize kSmallestClient(160, 120);

// The frame as the platform reports it; none while it reports nonsense
// (X11 does, with negative margins, until the window manager frames the
// window).
QMargins FrameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    const bool sound = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    return sound ? frame : QMargins();
}

// Places the window again, once, when its frame first differs from the
// one it was placed with; looks at the native window's events, so that
// an expose is seen before the window paints for it.
class TFrameWatch final : public QObject {
public:
    TFrameWatch(TForm1& form, QWindow& window, QMargins placedWith)
        : QObject(&form), form_(form), window_(window), placedWith_(placedWith) {
        window_.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Expose && type != QEvent::Move && type != QEvent::Resize &&
            type != QEvent::WindowStateChange)
            return false;
        if (FrameOf(form_) == placedWith_) return false;
        window_.removeEventFilter(this);
        PlaceOnScreen(form_);
        deleteLater();
        return false;
    }

private:
    TForm1& form_;
    QWindow& window_;
    QMargins placedWith_;
};

}  // namespace

QSize FittedClientSize(QSize content, QSize room, int scrollBarExtent) {
    // A bar in one direction takes room from the other, so a second look.
    bool vertical = content.height() > room.height();
    bool horizontal = content.width() + (vertical ? scrollBarExtent : 0) > room.width();
    vertical = content.height() + (horizontal ? scrollBarExtent : 0) > room.height();
    horizontal = content.width() + (vertical ? scrollBarExtent : 0) > room.width();
    const QSize wanted(content.width() + (vertical ? scrollBarExtent : 0),
                       content.height() + (horizontal ? scrollBarExtent : 0));
    return wanted.boundedTo(room.expandedTo(kSmallestClient));
}

QPoint CentredFramePosition(const QRect& screen, const QRect& available, QSize outer) {
    auto place = [](int screenStart, int screenLength, int availableStart, int availableLength, int length) {
        const int centred = screenStart + std::max(0, (screenLength - length) / 2);
        return std::max(availableStart, std::min(centred, availableStart + availableLength - length));
    };
    return {place(screen.x(), screen.width(), available.x(), available.width(), outer.width()),
            place(screen.y(), screen.height(), available.y(), available.height(), outer.height())};
}

TPlacement PlacementFor(const QRect& screen, const QRect& available, QMargins frame, QSize content,
                        int scrollBarExtent) {
    const QSize client = FittedClientSize(content, available.size().shrunkBy(frame), scrollBarExtent);
    return {client, CentredFramePosition(screen, available, client.grownBy(frame))};
}

void PlaceOnScreen(TForm1& form) {
    const QScreen* screen = form.screen();
    const TPlacement placement = PlacementFor(screen->geometry(), screen->availableGeometry(), FrameOf(form),
                                              form.ClientArea()->size(), form.ScrollBarExtent());
    form.setFixedSize(placement.client);
    // Once shown, through the native window, which knows its frame now
    // (QWidget::move would still use the frame it knew before).
    if (form.isVisible()) form.windowHandle()->setFramePosition(placement.framePosition);
    else form.move(placement.framePosition);
}

void PlaceAgainWhenFramed(TForm1& form) {
    if (QWindow* window = form.windowHandle()) new TFrameWatch(form, *window, FrameOf(form));
}
