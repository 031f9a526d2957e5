#pragma once
// Where the analysis window opens: beside the main window where the
// screen's available area holds both, narrowed down to a minimum width if
// need be; otherwise where its frame covers as little of the main window's
// entry fields as it can.

#include <QRect>
#include <QSize>

struct TAnalysisPlaceRequest {
    QRect available;   // the screen's available area
    QRect mainFrame;   // the main window's frame
    QRect mainFields;  // what of the main window should stay visible
    QSize wanted;      // the analysis window's frame at its preferred size
    int minimumWidth;  // the narrowest frame that still shows it well
};

inline constexpr int kBesideGap = 8;
// The narrowest analysis window frame that still shows its settings whole.
inline constexpr int kAnalysisMinimumWidth = 680;

// The analysis window's frame.
QRect AnalysisWindowPlace(const TAnalysisPlaceRequest& request);
