#pragma once
// Where the main window goes when it is first shown, and how big it is
// there: centred on the screen by its outer size (with the frame), and
// never larger than the screen's available area, its client scrolling
// inside where the screen is too small for it.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class TForm1;

struct TPlacement {
    QSize client;          // the window's client size
    QPoint framePosition;  // top-left corner of its frame

    bool operator==(const TPlacement&) const = default;
};

// The client size that shows `content` whole where `room` holds it, else
// as much of it as fits, with room for the scroll bars it then needs.
QSize FittedClientSize(QSize content, QSize room, int scrollBarExtent);

// The frame's top-left corner: (screen - outer) / 2 in each direction,
// truncated and 0 where negative, then moved as little as keeps the frame
// inside the available area (to its top-left corner where it is larger).
QPoint CentredFramePosition(const QRect& screen, const QRect& available, QSize outer);

// Both of the above for a window with the given frame whose client area
// is `content`.
TPlacement PlacementFor(const QRect& screen, const QRect& available, QMargins frame, QSize content,
                        int scrollBarExtent);

// Fits and centres the window with the frame that the platform knows now.
void PlaceOnScreen(TForm1& form);

// After show: places the window once more when the platform first reports
// a frame that it did not know before (on X11 only once the window manager
// has framed the window).
void PlaceAgainWhenFramed(TForm1& form);
