#include "ui/analysis_charts.h"

#include <QApplication>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPalette>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "analysis/quantities.h"

namespace {

struct TColours {
    QColor curve, limit, testLimit, shade, marker, band, target;
};

TColours ColoursFor(TChartLook look) {
    if (look == TChartLook::Dark)
        return {QColor(0x6a, 0xb0, 0xff), QColor(0xff, 0x6b, 0x6b), QColor(0xff, 0xb3, 0x47),
                QColor(0xff, 0x6b, 0x6b, 90), QColor(0xd0, 0xd0, 0xd0), QColor(0x6a, 0xb0, 0xff, 90),
                QColor(0x7d, 0xd8, 0x7d)};
    return {QColor(0x1f, 0x5f, 0xbf), QColor(0xc6, 0x28, 0x28), QColor(0xd0, 0x70, 0x00),
            QColor(0xc6, 0x28, 0x28, 45), QColor(0x50, 0x50, 0x50), QColor(0x1f, 0x5f, 0xbf, 70),
            QColor(0x1b, 0x7a, 0x1b)};
}

QPen Pen(const QColor& colour, qreal width, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(colour, width, style);
    return pen;
}

// The values an axis must show.
struct TValueRange {
    double low = 0, high = 0;
    bool empty = true;
    void Take(double v) {
        if (!std::isfinite(v)) return;
        low = empty ? v : std::min(low, v);
        high = empty ? v : std::max(high, v);
        empty = false;
    }
};

// A little room above and below the values (never below 0 for values that
// are not), and never an empty axis.
void Pad(TValueRange& r) {
    if (r.empty) r = {0, 1, false};
    double span = r.high - r.low;
    if (span <= 0) span = std::max(std::fabs(r.high), 1e-9) * 0.1;
    const bool positive = r.low >= 0;
    r.low -= span * 0.05;
    r.high += span * 0.05;
    if (positive && r.low < 0) r.low = 0;
}

QChart* NewChart(const QString& title, TChartLook look) {
    auto* chart = new QChart;
    chart->setTheme(look == TChartLook::Dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setTitle(title);
    chart->setBackgroundRoundness(0);
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

QValueAxis* Axis(QChart* chart, Qt::Alignment side, const QString& title, double low, double high) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(low, high);
    axis->applyNiceNumbers();
    chart->addAxis(axis, side);
    return axis;
}

void Attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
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
void OwnBoundaries(QAreaSeries* area, QLineSeries* upper, QLineSeries* lower) {
    upper->setParent(area);
    lower->setParent(area);
}

QList<QPointF> Curve(const TSupplySweep& sweep, double TSupplyPoint::*pick) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(sweep.points.size()));
    for (const TSupplyPoint& p : sweep.points)
        if (std::isfinite(p.*pick)) points.append(QPointF(p.V_in, p.*pick));
    return points;
}

QList<QPointF> Level(const TSupplySweep& sweep, double value) {
    return {QPointF(sweep.points.front().V_in, value), QPointF(sweep.points.back().V_in, value)};
}

void HideFromLegend(QChart* chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
}

// The plot of one result against V_in, with the design's V_in marked.
struct TSupplyPlot {
    QChart* chart;
    QValueAxis *x, *y;
};

TSupplyPlot SupplyPlot(const QString& title, const QString& yTitle, const QString& yFormat, const TSupplySweep& sweep,
                       TValueRange yRange, TChartLook look) {
    QChart* chart = NewChart(title, look);
    Pad(yRange);
    QValueAxis* x = Axis(chart, Qt::AlignBottom, QStringLiteral("V_in (V)"), sweep.points.front().V_in,
                         sweep.points.back().V_in);
    x->setLabelFormat(QStringLiteral("%.1f"));
    QValueAxis* y = Axis(chart, Qt::AlignLeft, yTitle, yRange.low, yRange.high);
    y->setLabelFormat(yFormat);
    return {chart, x, y};
}

void MarkDesignSupply(const TSupplyPlot& plot, const TSupplySweep& sweep, const TColours& colours) {
    if (sweep.V_in_now < sweep.points.front().V_in || sweep.V_in_now > sweep.points.back().V_in) return;
    auto* marker = Line(QStringLiteral("design V_in"),
                        {QPointF(sweep.V_in_now, plot.y->min()), QPointF(sweep.V_in_now, plot.y->max())},
                        Pen(colours.marker, 1.5, Qt::DashLine));
    Attach(plot.chart, marker, plot.x, plot.y);
}

QChart* FrequencyChart(const TSupplySweep& sweep, TChartLook look) {
    const TColours colours = ColoursFor(look);
    TValueRange range;
    for (const TSupplyPoint& p : sweep.points) range.Take(p.f_sw);
    range.Take(0);
    range.Take(sweep.testLimit * 1.05);
    const TSupplyPlot plot = SupplyPlot(QStringLiteral("Switching frequency"), QStringLiteral("f_sw (kHz)"),
                                        QStringLiteral("%.0f"), sweep, range, look);
    // The region above f_max, shaded up to the top of the axis.
    auto* top = Line({}, Level(sweep, plot.y->max()), Pen(Qt::transparent, 0));
    auto* floor = Line({}, Level(sweep, sweep.f_max), Pen(Qt::transparent, 0));
    auto* above = new QAreaSeries(top, floor);
    OwnBoundaries(above, top, floor);
    above->setName(QStringLiteral("above f_max"));
    above->setBrush(colours.shade);
    above->setPen(Qt::NoPen);
    Attach(plot.chart, above, plot.x, plot.y);
    Attach(plot.chart, Line(QStringLiteral("f_max"), Level(sweep, sweep.f_max), Pen(colours.limit, 2)), plot.x,
           plot.y);
    Attach(plot.chart,
           Line(QStringLiteral("1.15 \u00d7 f_max"), Level(sweep, sweep.testLimit), Pen(colours.testLimit, 2, Qt::DashLine)),
           plot.x, plot.y);
    Attach(plot.chart, Line(QStringLiteral("f_sw"), Curve(sweep, &TSupplyPoint::f_sw), Pen(colours.curve, 2.5)),
           plot.x, plot.y);
    MarkDesignSupply(plot, sweep, colours);
    return plot.chart;
}

QChart* SimpleChart(const QString& title, const QString& yTitle, const QString& yFormat, const QString& name,
                    double TSupplyPoint::*pick, const TSupplySweep& sweep, TValueRange range, TChartLook look) {
    const TColours colours = ColoursFor(look);
    for (const TSupplyPoint& p : sweep.points) range.Take(p.*pick);
    const TSupplyPlot plot = SupplyPlot(title, yTitle, yFormat, sweep, range, look);
    Attach(plot.chart, Line(name, Curve(sweep, pick), Pen(colours.curve, 2.5)), plot.x, plot.y);
    MarkDesignSupply(plot, sweep, colours);
    return plot.chart;
}

QChart* LedCurrentChart(const TSupplySweep& sweep, TChartLook look) {
    const TColours colours = ColoursFor(look);
    TValueRange range;
    for (const TSupplyPoint& p : sweep.points) {
        range.Take(p.I_led_low);
        range.Take(p.I_led_high);
    }
    range.Take(sweep.bandLow);
    range.Take(sweep.bandHigh);
    const TSupplyPlot plot = SupplyPlot(QStringLiteral("LED current"), QStringLiteral("I_led_real (A)"),
                                        QStringLiteral("%.3f"), sweep, range, look);
    auto* high = Line({}, Curve(sweep, &TSupplyPoint::I_led_high), Pen(colours.curve, 1));
    auto* low = Line({}, Curve(sweep, &TSupplyPoint::I_led_low), Pen(colours.curve, 1));
    auto* band = new QAreaSeries(high, low);
    OwnBoundaries(band, high, low);
    band->setName(QStringLiteral("tolerance band"));
    band->setBrush(colours.band);
    band->setPen(Pen(colours.curve, 1));
    Attach(plot.chart, band, plot.x, plot.y);
    Attach(plot.chart, Line(QStringLiteral("I_led"), Level(sweep, sweep.I_led), Pen(colours.target, 2)), plot.x,
           plot.y);
    auto* bandLow = Line(QStringLiteral("accuracy band"), Level(sweep, sweep.bandLow),
                         Pen(colours.target, 1.5, Qt::DashLine));
    auto* bandHigh = Line({}, Level(sweep, sweep.bandHigh), Pen(colours.target, 1.5, Qt::DashLine));
    Attach(plot.chart, bandLow, plot.x, plot.y);
    Attach(plot.chart, bandHigh, plot.x, plot.y);
    HideFromLegend(plot.chart, bandHigh);
    Attach(plot.chart,
           Line(QStringLiteral("nominal"), Curve(sweep, &TSupplyPoint::I_led_real), Pen(colours.curve, 2.5)),
           plot.x, plot.y);
    MarkDesignSupply(plot, sweep, colours);
    return plot.chart;
}

// Each varied quantity's range of the result as a bar from its minimum to
// its maximum, the largest swing on top, the nominal value as a line.
QChart* TornadoChart(std::size_t k, const TAnalysis& analysis, TChartLook look) {
    const TColours colours = ColoursFor(look);
    const TResultId result = kSensitivityResults[k];
    const QString name = QString::fromUtf8(ResultName(result).data(), ResultName(result).size());
    const QString unit = QString::fromUtf8(ResultUnit(result).data(), ResultUnit(result).size());
    QChart* chart = NewChart(QStringLiteral("Sensitivity of ") + name, look);
    chart->legend()->setVisible(false);
    const std::vector<TSensitivityRow>& rows = analysis.sensitivity[k];
    const double nominal = analysis.results[IndexOf(result)].nominal;
    TValueRange range;
    range.Take(nominal);
    for (const TSensitivityRow& row : rows) {
        if (!row.min) continue;
        range.Take(*row.min);
        range.Take(*row.max);
    }
    Pad(range);
    QValueAxis* x = Axis(chart, Qt::AlignBottom, name + QStringLiteral(" (") + unit + QStringLiteral(")"), range.low,
                         range.high);
    auto* y = new QCategoryAxis;
    const int n = std::max<int>(1, static_cast<int>(rows.size()));
    y->setRange(-0.5, n - 0.5);
    y->setStartValue(-0.5);
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    y->setGridLineVisible(false);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string_view q = QuantityName(rows[rows.size() - 1 - r].quantity);
        y->append(QString::fromUtf8(q.data(), q.size()), static_cast<double>(r) + 0.5);
    }
    chart->addAxis(y, Qt::AlignLeft);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TSensitivityRow& row = rows[r];
        if (!row.min) continue;
        const double at = static_cast<double>(rows.size() - 1 - r);
        // At least a hair wide, so a quantity that moves nothing still shows.
        const double hair = (range.high - range.low) * 0.002;
        const double low = *row.min, high = std::max(*row.max, *row.min + hair);
        auto* top = Line({}, {QPointF(low, at + 0.3), QPointF(high, at + 0.3)}, Pen(Qt::transparent, 0));
        auto* bottom = Line({}, {QPointF(low, at - 0.3), QPointF(high, at - 0.3)}, Pen(Qt::transparent, 0));
        auto* bar = new QAreaSeries(top, bottom);
        OwnBoundaries(bar, top, bottom);
        bar->setBrush(colours.curve);
        bar->setPen(Pen(colours.curve, 1));
        Attach(chart, bar, x, y);
    }
    Attach(chart, Line({}, {QPointF(nominal, -0.5), QPointF(nominal, n - 0.5)}, Pen(colours.marker, 1.5, Qt::DashLine)),
           x, y);
    return chart;
}

}  // namespace

TChartLook LookOfPalette() {
    return QApplication::palette().color(QPalette::Window).lightness() < 128 ? TChartLook::Dark : TChartLook::Light;
}

QString PlotTitle(TPlotId plot) {
    switch (plot) {
        case TPlotId::SwitchingFrequency: return QStringLiteral("Switching frequency against V_in");
        case TPlotId::DutyCycle: return QStringLiteral("Duty cycle against V_in");
        case TPlotId::Efficiency: return QStringLiteral("Efficiency against V_in");
        case TPlotId::LedCurrent: return QStringLiteral("LED current band against V_in");
        case TPlotId::TornadoLedCurrent: return QStringLiteral("Sensitivity of I_led_real");
        case TPlotId::TornadoFrequency: return QStringLiteral("Sensitivity of f_sw");
        case TPlotId::TornadoEfficiency: return QStringLiteral("Sensitivity of efficiency");
    }
    return {};
}

QChart* CreateAnalysisChart(TPlotId plot, const TDesignAnalysis& run, TChartLook look) {
    const TSupplySweep& sweep = run.supply;
    switch (plot) {
        case TPlotId::SwitchingFrequency: return FrequencyChart(sweep, look);
        case TPlotId::DutyCycle: {
            TValueRange range;
            range.Take(0);
            range.Take(100);
            return SimpleChart(QStringLiteral("Duty cycle"), QStringLiteral("duty (%)"), QStringLiteral("%.0f"),
                               QStringLiteral("duty"), &TSupplyPoint::duty, sweep, range, look);
        }
        case TPlotId::Efficiency:
            return SimpleChart(QStringLiteral("Efficiency (conduction losses only)"), QStringLiteral("efficiency (%)"),
                               QStringLiteral("%.1f"), QStringLiteral("efficiency"), &TSupplyPoint::efficiency, sweep,
                               TValueRange{}, look);
        case TPlotId::LedCurrent: return LedCurrentChart(sweep, look);
        case TPlotId::TornadoLedCurrent: return TornadoChart(0, run.worstCase, look);
        case TPlotId::TornadoFrequency: return TornadoChart(1, run.worstCase, look);
        case TPlotId::TornadoEfficiency: return TornadoChart(2, run.worstCase, look);
    }
    return NewChart({}, look);
}
