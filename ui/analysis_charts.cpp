/*
 * Builds Qt Charts charts from TPlot descriptions for the analysis window. CreateChart picks a
 * supply chart (shaded spans, curves or bands and a marker line on two value axes) or a tornado
 * chart (horizontal bars on a category axis); both start from NewChart, which sets theme, locale,
 * legend and margins. Colours come from a TChartLook, which LookOfPalette derives from the
 * application palette's lightness. Each axis and series is added to the chart it belongs to, and
 * the caller gets the chart without a parent.
 */
#include "ui/analysis_charts.h"

#include <QApplication>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPalette>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

struct TColours {
    // PenOf clamps a series' shade index into these four entries.
    std::array<QColor, 4> shade;  // the result, a limit, a second limit, a target
    QColor span, marker;
};

TColours ColoursFor(TChartLook look) {
    // The dark look uses its own set; the span colour is translucent in both looks, so the curves
    // drawn over a span stay visible.
    if (look == TChartLook::Dark)
        return {{QColor(0x6a, 0xb0, 0xff), QColor(0xff, 0x6b, 0x6b), QColor(0xff, 0xb3, 0x47), QColor(0x7d, 0xd8, 0x7d)},
                QColor(0x90, 0x90, 0x90, 70),
                QColor(0xd0, 0xd0, 0xd0)};
    return {{QColor(0x1f, 0x5f, 0xbf), QColor(0xc6, 0x28, 0x28), QColor(0xd0, 0x70, 0x00), QColor(0x1b, 0x7a, 0x1b)},
            QColor(0x80, 0x80, 0x80, 50),
            QColor(0x50, 0x50, 0x50)};
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A chart in the look's colours (not the toolkit's default white) with its title.
QChart* BaseChart(const QString& title, TChartLook look) {
    auto* chart = new QChart;
    chart->setTheme(look == TChartLook::Dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setTitle(title);
    chart->setBackgroundRoundness(0);
    return chart;
}

QChart* NewChart(const TPlot& plot, TChartLook look) {
    QChart* chart = BaseChart(Text(plot.title), look);
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());
    chart->legend()->setAlignment(Qt::AlignBottom);
    // Each marker shows its series' line, so solid and dashed lines stay apart.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    // A little smaller than the axes' texts, so that a legend that names a
    // span in words stays whole in a window beside the main window.
    QFont legendFont = chart->legend()->font();
    // For example a 10 pt legend font becomes 8.5 pt.
    legendFont.setPointSizeF(legendFont.pointSizeF() * 0.85);
    chart->legend()->setFont(legendFont);
    chart->setAnimationOptions(QChart::NoAnimation);
    // Narrow margins: the room goes to the plot and its legend.
    chart->setMargins(QMargins(6, 6, 6, 6));
    chart->layout()->setContentsMargins(2, 2, 2, 2);
    return chart;
}

// Ticks at the multiples of the axis's tick, with its decimals.
QValueAxis* Axis(QChart* chart, Qt::Alignment side, const TAxis& a) {
    auto* axis = new QValueAxis;
    axis->setTitleText(Text(a.title));
    axis->setRange(a.low, a.high);
    axis->setTickType(QValueAxis::TicksDynamic);
    // The anchor is the first multiple of the tick at or above low: low 5, tick 2 gives 6. The
    // 1e-9 keeps a low that already is a multiple, such as 0.3 with tick 0.1, from rounding up to
    // the next one.
    axis->setTickAnchor(std::ceil(a.low / a.tick - 1e-9) * a.tick);
    axis->setTickInterval(a.tick);
    // Two decimals give the format "%.2f".
    axis->setLabelFormat(QStringLiteral("%.") + QString::number(a.decimals) + QStringLiteral("f"));
    chart->addAxis(axis, side);
    return axis;
}

void Attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

QList<QPointF> Points(const std::vector<TXY>& xy) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(xy.size()));
    for (const TXY& p : xy) points.append(QPointF(p.x, p.y));
    return points;
}

QLineSeries* Line(const QString& name, const QList<QPointF>& points, const QPen& pen) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->replace(points);
    series->setPen(pen);
    return series;
}

// An area series does not own the lines that bound it: it takes them as
// children, so that they go with it.
QAreaSeries* Area(QLineSeries* upper, QLineSeries* lower) {
    auto* area = new QAreaSeries(upper, lower);
    upper->setParent(area);
    lower->setParent(area);
    return area;
}

void HideFromLegend(QChart* chart, QAbstractSeries* series) {
    // The series stays drawn; only its legend markers are hidden.
    for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
}

QPen PenOf(const TSeries& s, const TColours& colours) {
    // A shade outside 0..3 takes the nearest entry, so 7 draws in shade 3.
    const QColor colour = colours.shade[static_cast<std::size_t>(std::clamp(s.shade, 0, 3))];
    switch (s.style) {
        case TSeriesStyle::Curve: return QPen(colour, 2.5);
        case TSeriesStyle::Limit: return QPen(colour, 2);
        case TSeriesStyle::DashedLimit: return QPen(colour, 1.5, Qt::DashLine);
        case TSeriesStyle::Band: return QPen(colour, 1);
    }
    // Reached only for a style value the switch does not list.
    return QPen(colour);
}

void AddSpans(QChart* chart, const TPlot& plot, QValueAxis* x, QValueAxis* y, const TColours& colours) {
    for (const TSpan& span : plot.spans) {
        // Each span fills the plot's whole height from span.from to span.to; the bounding lines
        // are transparent so that only the fill shows.
        auto* top = Line({}, {QPointF(span.from, plot.y.high), QPointF(span.to, plot.y.high)}, QPen(Qt::transparent));
        auto* bottom = Line({}, {QPointF(span.from, plot.y.low), QPointF(span.to, plot.y.low)}, QPen(Qt::transparent));
        QAreaSeries* area = Area(top, bottom);
        area->setName(Text(span.label));
        area->setBrush(colours.span);
        area->setPen(Qt::NoPen);
        Attach(chart, area, x, y);
        if (span.label.empty()) HideFromLegend(chart, area);
    }
}

void AddSeries(QChart* chart, const TPlot& plot, QValueAxis* x, QValueAxis* y, const TColours& colours) {
    for (const TSeries& s : plot.series) {
        // Series without points add nothing, not even a legend entry.
        if (s.points.empty()) continue;
        QAbstractSeries* added = nullptr;
        if (s.style == TSeriesStyle::Band) {
            // A band is filled between its points (upper) and its lower points, both drawn in the
            // series' pen.
            QAreaSeries* area = Area(Line({}, Points(s.points), PenOf(s, colours)), Line({}, Points(s.lower), PenOf(s, colours)));
            QColor fill = colours.shade[static_cast<std::size_t>(std::clamp(s.shade, 0, 3))];
            // Alpha 80 of 255 makes the band's fill translucent.
            fill.setAlpha(80);
            area->setBrush(fill);
            area->setPen(PenOf(s, colours));
            area->setName(Text(s.name));
            added = area;
        } else {
            added = Line(Text(s.name), Points(s.points), PenOf(s, colours));
        }
        Attach(chart, added, x, y);
        if (s.name.empty()) HideFromLegend(chart, added);
    }
}

// The design's own value: a dashed vertical line, kept inside the frame.
void AddMarker(QChart* chart, const TPlot& plot, QValueAxis* x, QValueAxis* y, const TColours& colours) {
    if (!plot.marker) return;
    const double span = plot.x.high - plot.x.low;
    // Kept 0.4 % of the x range inside each end: on 0..100 a marker at 0 draws at 0.4 and one at
    // 120 at 99.6.
    const double at = std::clamp(*plot.marker, plot.x.low + span * 0.004, plot.x.high - span * 0.004);
    auto* marker = Line(Text(plot.markerName), {QPointF(at, plot.y.low), QPointF(at, plot.y.high)},
                        QPen(colours.marker, 1.5, Qt::DashLine));
    Attach(chart, marker, x, y);
}

QChart* SupplyChart(const TPlot& plot, TChartLook look) {
    const TColours colours = ColoursFor(look);
    QChart* chart = NewChart(plot, look);
    QValueAxis* x = Axis(chart, Qt::AlignBottom, plot.x);
    QValueAxis* y = Axis(chart, Qt::AlignLeft, plot.y);
    AddSpans(chart, plot, x, y, colours);
    AddSeries(chart, plot, x, y, colours);
    AddMarker(chart, plot, x, y, colours);
    return chart;
}

// Each bar from its minimum to its maximum, the largest swing on top, the
// nominal value as a dashed line; labels carry the values.
QChart* TornadoChart(const TPlot& plot, TChartLook look) {
    const TColours colours = ColoursFor(look);
    QChart* chart = NewChart(plot, look);
    chart->legend()->setVisible(false);
    QValueAxis* x = Axis(chart, Qt::AlignBottom, plot.x);
    auto* y = new QCategoryAxis;
    // At least one row, so a plot without bars still gets the axis range -0.5..0.5.
    const int n = std::max<int>(1, static_cast<int>(plot.bars.size()));
    y->setRange(-0.5, n - 0.5);
    y->setStartValue(-0.5);
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    y->setGridLineVisible(false);
    for (std::size_t r = 0; r < plot.bars.size(); ++r)
        y->append(Text(plot.bars[plot.bars.size() - 1 - r].label), static_cast<double>(r) + 0.5);
    chart->addAxis(y, Qt::AlignLeft);
    // A hair is 0.2 % of the x range: on 0..50 it is 0.1.
    const double hair = (plot.x.high - plot.x.low) * 0.002;
    for (std::size_t r = 0; r < plot.bars.size(); ++r) {
        const TBar& bar = plot.bars[r];
        const double at = static_cast<double>(plot.bars.size() - 1 - r);
        // At least a hair wide, so a quantity that moves nothing still shows.
        const double low = bar.low, high = std::max(bar.high, bar.low + hair);
        // Each bar covers 0.6 of its row's height, at row ± 0.3.
        auto* top = Line({}, {QPointF(low, at + 0.3), QPointF(high, at + 0.3)}, QPen(Qt::transparent));
        auto* bottom = Line({}, {QPointF(low, at - 0.3), QPointF(high, at - 0.3)}, QPen(Qt::transparent));
        QAreaSeries* area = Area(top, bottom);
        area->setBrush(colours.shade[0]);
        area->setPen(QPen(colours.shade[0], 1));
        Attach(chart, area, x, y);
    }
    if (plot.marker)
        Attach(chart, Line({}, {QPointF(*plot.marker, -0.5), QPointF(*plot.marker, n - 0.5)},
                           QPen(colours.marker, 1.5, Qt::DashLine)),
               x, y);
    return chart;
}

}  // namespace

TChartLook LookOfPalette() {
    // A window colour with lightness below 128 of 255 selects the dark look.
    return QApplication::palette().color(QPalette::Window).lightness() < 128 ? TChartLook::Dark : TChartLook::Light;
}

QChart* CreateChart(const TPlot& plot, TChartLook look) {
    // A plot with bars, or with one of the three tornado ids even when it has no bars, becomes a
    // tornado chart; every other plot becomes a supply chart.
    return plot.bars.empty() && plot.id != TPlotId::TornadoLedCurrent && plot.id != TPlotId::TornadoFrequency &&
                   plot.id != TPlotId::TornadoEfficiency
               ? SupplyChart(plot, look)
               : TornadoChart(plot, look);
}

QChart* CreateEmptyChart(const QString& title, TChartLook look) {
    QChart* chart = BaseChart(title, look);
    // Only the title shows: no axes, no series, and the legend hidden.
    chart->legend()->setVisible(false);
    return chart;
}
