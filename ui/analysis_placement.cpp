/*
 * Picks the analysis window's frame in two stages: beside the main window on the side with more
 * room, else the least covering of twelve candidate frames. Both stages share one height and a top
 * aligned with the main window's top where the area allows.
 */
#include "ui/analysis_placement.h"

#include <algorithm>
#include <array>

namespace {

// Overlap in pixels, multiplied as long long so no product overflows int; disjoint rectangles give
// 0.
long long Covered(const QRect& frame, const QRect& fields) {
    const QRect both = frame.intersected(fields);
    return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

}  // namespace

QRect AnalysisWindowPlace(const TAnalysisPlaceRequest& r) {
    const QRect& area = r.available;
    const int height = std::min(r.wanted.height(), area.height());
    // Example: area top 0, height 1080, frame height 900, main top 300 gives max top 180, so top
    // becomes 180.
    const int top = std::clamp(r.mainFrame.top(), area.top(), area.top() + area.height() - height);
    const int rightRoom = area.left() + area.width() - (r.mainFrame.left() + r.mainFrame.width()) - kBesideGap;
    const int leftRoom = r.mainFrame.left() - area.left() - kBesideGap;

    // Beside it: the side with the more room, the right one where both hold it whole.
    const bool rightHoldsIt = rightRoom >= r.wanted.width();
    // Example: area from 0, 1920 wide, main frame at 100, 900 wide, wanted 1000: right room 912,
    // left 92, so the right wins with width 912 at left 1008.
    const bool right = rightHoldsIt || rightRoom >= leftRoom;
    const int room = right ? rightRoom : leftRoom;
    if (room >= std::min(r.minimumWidth, r.wanted.width())) {
        const int width = std::min(r.wanted.width(), room);
        const int left = right ? r.mainFrame.left() + r.mainFrame.width() + kBesideGap : r.mainFrame.left() - kBesideGap - width;
        return {left, top, width, height};
    }

    // Over it: the place among the screen's edges and the main window's
    // sides that covers the least of its fields.
    const int width = std::min(r.wanted.width(), area.width());
    const int lastLeft = area.left() + area.width() - width, lastTop = area.top() + area.height() - height;
    const std::array<int, 4> lefts{std::clamp(r.mainFrame.left() + r.mainFrame.width() + kBesideGap, area.left(), lastLeft),
                                   lastLeft, area.left(),
                                   std::clamp(r.mainFrame.left() - kBesideGap - width, area.left(), lastLeft)};
    const std::array<int, 3> tops{top, area.top(), lastTop};
    QRect best;
    long long least = -1;
    for (int x : lefts)
        for (int y : tops) {
            const QRect frame(x, y, width, height);
            const long long covered = Covered(frame, r.mainFields);
            // Strict less keeps the earliest of equal scores, so ties favour the right of the main
            // window at its own top; least starts at -1 to mean no candidate yet.
            if (least < 0 || covered < least) {
                least = covered;
                best = frame;
            }
        }
    return best;
}
