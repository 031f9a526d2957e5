#pragma once
// A plot as data, drawn alike by the window and the PDF report and read
// in words by a screen reader and the text reports: its title, axes with
// their ticks, series, shaded spans, bars and the words that say what it
// shows. Every number comes from the analysis; the renderers only draw.

#include <optional>
#include <string>
#include <vector>

enum class TPlotId {
    SwitchingFrequency, DutyCycle, Efficiency, LedCurrent,
    TornadoLedCurrent, TornadoFrequency, TornadoEfficiency,
    Waveform
};

struct TXY {
    double x, y;
};

enum class TSeriesStyle {
    Curve,        // the result itself: a solid, heavy line
    Limit,        // a limit: a solid line
    DashedLimit,  // a second limit or a band's edge: a dashed line
    Band,         // the area between points (upper edge) and lower
};

struct TSeries {
    std::string name;  // in the legend; empty: left out of it
    TSeriesStyle style = TSeriesStyle::Curve;
    std::vector<TXY> points;
    std::vector<TXY> lower;  // Band: the lower edge at the same x
    int shade = 0;           // which of the renderer's colours: 0 the result, 1 a limit, 2 a second limit, 3 a target
};

// A span of the x axis shaded over the plot's whole height, labelled.
struct TSpan {
    double from, to;
    std::string label;
};

// A bar of a tornado, from low to high, one row each, top row first.
struct TBar {
    std::string label;  // carries the quantity, its tolerance and the values
    double low, high;
};

struct TAxis {
    std::string title;
    double low = 0, high = 1;  // the axis's ends
    double tick = 0.2;         // labelled ticks at the multiples of tick from low to high
    int decimals = 1;          // of the tick labels: as many as the tick needs
};

struct TPlot {
    TPlotId id{};
    std::string title;
    TAxis x, y;
    std::vector<TSeries> series;
    std::vector<TSpan> spans;
    std::vector<TBar> bars;              // tornado plots only (y is then the bars' rows)
    std::optional<double> marker;        // x of the design's own value, drawn as a vertical line
    std::string markerName;
    std::string words;                   // the plot in words
};

// An axis from low to high (widened where they are equal) with about
// `ticks` ticks at a 1, 2 or 5 step and the decimals that step needs.
TAxis NiceAxis(std::string title, double low, double high, int ticks = 6);
