/*
 * Draws one TPlot into a rectangle on any QPainter device, measuring every size in points turned
 * into device units through the device's logical dpi. PaintPlot cuts the area from the outside in:
 * the title at the top, the legend, x title and x tick labels at the bottom, the y title and tick
 * labels or the tornado's bar labels at the left, and room for the last x label at the right. The
 * rest is the frame: TMapping maps values onto it, PaintGridAndTicks draws grid, labels and
 * border, then PaintTornadoContent or PaintSupplyContent draws the data.
 */
#include "ui/plot_painter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "ui/report_fonts.h"

namespace {

constexpr double kTextPoints = 8;  // ticks, axis titles, legend, bar labels
constexpr double kTitlePoints = 9.5;
// Ticks stops after this many values: a tick of 0.001 on an axis from 0 to 10 draws only 0 to
// 0.059.
constexpr int kMaxTicks = 60;      // a description with a tick too fine for its axis draws no more

// The window's light chart colours: the result, a limit, a second limit, a target.
const std::array<QColor, 4> kShades{QColor(0x1f, 0x5f, 0xbf), QColor(0xc6, 0x28, 0x28), QColor(0xd0, 0x70, 0x00),
                                    QColor(0x1b, 0x7a, 0x1b)};
const QColor kSpanFill(0x80, 0x80, 0x80, 50);
const QColor kMarkerColour(0x30, 0x30, 0x30);
const QColor kGridColour(0xe4, 0xe4, 0xe4);
const QColor kFrameColour(0x90, 0x90, 0x90);

// Shades outside 0..3 are clamped: -1 draws in the result colour, 7 in the target colour.
QColor ShadeOf(int shade) { return kShades[static_cast<std::size_t>(std::clamp(shade, 0, 3))]; }

// The three tornado plots get bars and a label column; every other plot id is drawn as curves.
bool IsTornado(const TPlot& plot) {
    return plot.id == TPlotId::TornadoLedCurrent || plot.id == TPlotId::TornadoFrequency ||
           plot.id == TPlotId::TornadoEfficiency;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Sizes in points turned into the painter's device units.
class TUnits {
public:
    // Device units per point: 96/72, about 1.33, on a 96 dpi screen, so pt(1.6) is about 2.1
    // pixels.
    explicit TUnits(const QPainter& painter) : perPoint_(painter.device()->logicalDpiY() / 72.0) {}
    double operator()(double points) const { return points * perPoint_; }

private:
    double perPoint_;
};

QPen PenOf(const TSeries& series, const TUnits& pt) {
    const QColor colour = ShadeOf(series.shade);
    // One pen per style; the line after the switch only serves a value outside the enumeration.
    switch (series.style) {
        case TSeriesStyle::Curve: return QPen(colour, pt(1.6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        case TSeriesStyle::Limit: return QPen(colour, pt(1.1));
        case TSeriesStyle::DashedLimit: return QPen(colour, pt(1.0), Qt::DashLine);
        case TSeriesStyle::Band: return QPen(colour, pt(0.6));
    }
    return QPen(colour);
}

QPen MarkerPen(const TUnits& pt) { return QPen(kMarkerColour, pt(1.0), Qt::DashLine); }

QColor BandFill(int shade) {
    QColor fill = ShadeOf(shade);
    fill.setAlpha(80);
    return fill;
}

// The ticks of an axis: the multiples of its tick from low to high.
std::vector<double> Ticks(const TAxis& axis) {
    std::vector<double> ticks;
    // Empty when the tick is zero, negative or NaN, when an end is not finite, or when high is
    // below low; the negated test is what catches a NaN tick.
    if (!(axis.tick > 0) || !std::isfinite(axis.low) || !std::isfinite(axis.high) || axis.high < axis.low) return ticks;
    // The first multiple of tick at or above low, forgiving rounding: low 0.30000000000000004 with
    // tick 0.1 gives about 3.0000000000000004, and less 1e-9 that rounds up to 3, so the first
    // tick is 0.3 rather than 0.4.
    const double first = std::ceil(axis.low / axis.tick - 1e-9);
    const double slack = axis.tick * 1e-9;
    for (int k = 0; k < kMaxTicks; ++k) {
        const double value = (first + k) * axis.tick;
        if (value > axis.high + slack) break;
        ticks.push_back(std::fabs(value) < slack ? 0.0 : value);
    }
    return ticks;
}

// The values' rectangle mapped onto the frame on the page.
class TMapping {
public:
    TMapping(const QRectF& frame, const TAxis& x, const TAxis& y) : frame_(frame), x_(x), y_(y) {}

    // Example: x from 0 to 10 and value 2.5 lands a quarter of the frame's width from the left; Y
    // measures the same share up from the bottom, as device y grows downward.
    double X(double value) const { return frame_.left() + Share(value, x_) * frame_.width(); }
    double Y(double value) const { return frame_.bottom() - Share(value, y_) * frame_.height(); }
    QPointF Map(const TXY& p) const { return {X(p.x), Y(p.y)}; }

private:
    static double Share(double value, const TAxis& axis) {
        const double span = axis.high - axis.low;
        // An axis with no width puts every value at its middle instead of dividing by zero.
        return span > 0 ? (value - axis.low) / span : 0.5;
    }
    QRectF frame_;
    TAxis x_, y_;
};

// One entry of the legend: a line in its series' style or a filled box.
struct TLegendEntry {
    QString name;
    QPen pen = Qt::NoPen;
    QBrush fill = Qt::NoBrush;
};

// Order: spans first, then each series with both a name and points, then the tornado entry, then
// the marker; unnamed or empty series are left out.
std::vector<TLegendEntry> LegendOf(const TPlot& plot, const TUnits& pt) {
    std::vector<TLegendEntry> entries;
    for (const TSpan& span : plot.spans) entries.push_back({Text(span.label), Qt::NoPen, kSpanFill});
    for (const TSeries& series : plot.series) {
        if (series.name.empty() || series.points.empty()) continue;
        if (series.style == TSeriesStyle::Band) entries.push_back({Text(series.name), PenOf(series, pt), BandFill(series.shade)});
        else entries.push_back({Text(series.name), PenOf(series, pt), Qt::NoBrush});
    }
    if (IsTornado(plot) && !plot.bars.empty())
        entries.push_back({QStringLiteral("each quantity alone over its range"), QPen(kShades[0], pt(0.6)), kShades[0]});
    if (plot.marker && !plot.markerName.empty()) entries.push_back({Text(plot.markerName), MarkerPen(pt), Qt::NoBrush});
    return entries;
}

// The legend's entries in rows as wide as width, each row centred.
class TLegend {
public:
    TLegend(std::vector<TLegendEntry> entries, const QFont& font, const QPaintDevice* device, const TUnits& pt,
            double width)
        : entries_(std::move(entries)), font_(font), metrics_(font, device), sample_(pt(18)), gap_(pt(4)),
          spacing_(pt(12)) {
        std::vector<std::size_t> row;
        double used = 0;
        for (std::size_t k = 0; k < entries_.size(); ++k) {
            const double w = EntryWidth(k);
            // Entries fill rows greedily: with width 300, spacing 16 and entries 120, 120 and 100
            // wide, the first two take 256 and the third, reaching 372, starts a second row. An
            // entry wider than the whole width still gets a row of its own.
            if (!row.empty() && used + spacing_ + w > width) {
                rows_.push_back(row);
                row.clear();
                used = 0;
            }
            used += (row.empty() ? 0 : spacing_) + w;
            row.push_back(k);
        }
        if (!row.empty()) rows_.push_back(row);
    }

    // 1.25 font heights per row; zero when there are no entries, so PaintPlot then gives the
    // legend no room.
    double Height() const { return rows_.size() * metrics_.height() * 1.25; }

    void Paint(QPainter& painter, const QRectF& area) const {
        painter.setFont(font_);
        double y = area.top();
        const double line = metrics_.height() * 1.25;
        for (const auto& row : rows_) {
            double width = 0;
            for (std::size_t k : row) width += (width > 0 ? spacing_ : 0) + EntryWidth(k);
            double x = area.center().x() - width / 2;
            for (std::size_t k : row) {
                const TLegendEntry& entry = entries_[k];
                const double middle = y + line / 2;
                // A fill entry shows a box 0.7 of the font height tall, outlined only when it has
                // a pen; a pen-only entry shows a short line in its style.
                if (entry.fill.style() != Qt::NoBrush) {
                    const QRectF box(x, middle - metrics_.height() * 0.35, sample_, metrics_.height() * 0.7);
                    painter.fillRect(box, entry.fill);
                    if (entry.pen.style() != Qt::NoPen) {
                        painter.setPen(entry.pen);
                        painter.drawRect(box);
                    }
                } else {
                    painter.setPen(entry.pen);
                    painter.drawLine(QPointF(x, middle), QPointF(x + sample_, middle));
                }
                painter.setPen(Qt::black);
                painter.drawText(QRectF(x + sample_ + gap_, y, metrics_.horizontalAdvance(entry.name) + 1, line),
                                 Qt::AlignLeft | Qt::AlignVCenter, entry.name);
                x += EntryWidth(k) + spacing_;
            }
            y += line;
        }
    }

private:
    // Sample, gap and text advance; layout and painting both use it, so the rows measured and the
    // rows drawn agree.
    double EntryWidth(std::size_t k) const { return sample_ + gap_ + metrics_.horizontalAdvance(entries_[k].name); }

    std::vector<TLegendEntry> entries_;
    QFont font_;
    QFontMetricsF metrics_;
    double sample_, gap_, spacing_;
    std::vector<std::vector<std::size_t>> rows_;
};

// The frame with its grid, the ticks labelled on the given axes.
void PaintGridAndTicks(QPainter& painter, const QRectF& frame, const TMapping& map, const TPlot& plot, bool yTicks,
                       const TNumberFormat& format, const QFontMetricsF& metrics, const TUnits& pt) {
    const QPen grid(kGridColour, pt(0.5));
    painter.setPen(Qt::black);
    // Every x tick gets a grid line and a label 2 points below the frame.
    for (double x : Ticks(plot.x)) {
        const double at = map.X(x);
        painter.setPen(grid);
        painter.drawLine(QPointF(at, frame.top()), QPointF(at, frame.bottom()));
        painter.setPen(Qt::black);
        const QString label = TickText(x, plot.x.decimals, format);
        const double w = metrics.horizontalAdvance(label) + pt(2);
        // Centred under its tick, but not out to the left under the y axis's labels.
        const double left = std::max(at - w / 2, frame.left() - pt(1));
        painter.drawText(QRectF(left, frame.bottom() + pt(2), w, metrics.height()), Qt::AlignCenter, label);
    }
    if (yTicks) {
        for (double y : Ticks(plot.y)) {
            const double at = map.Y(y);
            painter.setPen(grid);
            painter.drawLine(QPointF(frame.left(), at), QPointF(frame.right(), at));
            painter.setPen(Qt::black);
            const QString label = TickText(y, plot.y.decimals, format);
            // Each y label is right-aligned to end 3 points left of the frame, centred on its grid
            // line.
            painter.drawText(QRectF(frame.left() - pt(3) - metrics.horizontalAdvance(label) - pt(1),
                                    at - metrics.height() / 2, metrics.horizontalAdvance(label) + pt(1),
                                    metrics.height()),
                             Qt::AlignRight | Qt::AlignVCenter, label);
        }
    }
    painter.setPen(QPen(kFrameColour, pt(0.6)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
}

void PaintSupplyContent(QPainter& painter, const QRectF& frame, const TMapping& map, const TPlot& plot,
                        const TUnits& pt) {
    painter.save();
    // IntersectClip keeps any clip the caller already set.
    painter.setClipRect(frame, Qt::IntersectClip);
    for (const TSpan& span : plot.spans)
        painter.fillRect(QRectF(QPointF(map.X(span.from), frame.top()), QPointF(map.X(span.to), frame.bottom())),
                         kSpanFill);
    for (const TSeries& series : plot.series) {
        if (series.points.empty()) continue;
        QPolygonF line;
        for (const TXY& p : series.points) line << map.Map(p);
        if (series.style == TSeriesStyle::Band) {
            QPolygonF area = line;
            // The lower edge is added in reverse, so the outline runs along the upper points and
            // back along the lower ones without crossing itself.
            for (auto p = series.lower.rbegin(); p != series.lower.rend(); ++p) area << map.Map(*p);
            painter.setPen(Qt::NoPen);
            painter.setBrush(BandFill(series.shade));
            painter.drawPolygon(area);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(PenOf(series, pt));
            painter.drawPolyline(line);
            QPolygonF lower;
            for (const TXY& p : series.lower) lower << map.Map(p);
            painter.drawPolyline(lower);
            continue;
        }
        painter.setPen(PenOf(series, pt));
        painter.drawPolyline(line);
    }
    painter.restore();
    // Drawn after the restore, outside the clip, so it is clamped to the frame instead; a marker
    // beyond the axis shows at the nearer edge.
    if (plot.marker) {
        // Kept inside the frame, where it would otherwise merge with its edge.
        const double inset = pt(1.5);
        const double at = std::clamp(map.X(*plot.marker), frame.left() + inset, frame.right() - inset);
        painter.setPen(MarkerPen(pt));
        painter.drawLine(QPointF(at, frame.top()), QPointF(at, frame.bottom()));
    }
}

void PaintTornadoContent(QPainter& painter, const QRectF& frame, const TMapping& map, const TPlot& plot,
                         const QRectF& labels, const QFont& font, const TUnits& pt) {
    const std::size_t n = plot.bars.size();
    painter.setFont(font);
    if (n == 0) {
        painter.setPen(Qt::black);
        painter.drawText(frame, Qt::AlignCenter, QStringLiteral("nothing is varied"));
        return;
    }
    // Rows share the frame's height equally; each bar fills the middle 60 percent of its row.
    const double row = frame.height() / static_cast<double>(n);
    const double hair = pt(0.8);
    for (std::size_t r = 0; r < n; ++r) {
        const TBar& bar = plot.bars[r];
        const double top = frame.top() + row * static_cast<double>(r);
        double left = map.X(bar.low), right = map.X(bar.high);
        // At least a hair wide, so a quantity that moves nothing still shows.
        if (right - left < hair) left -= hair / 2, right += hair / 2;
        const QRectF body(QPointF(left, top + row * 0.2), QPointF(right, top + row * 0.8));
        painter.fillRect(body, kShades[0]);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(labels.left(), top, labels.width(), row),
                         Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, Text(bar.label));
    }
    if (plot.marker) {
        painter.setPen(MarkerPen(pt));
        const double at = std::clamp(map.X(*plot.marker), frame.left(), frame.right());
        painter.drawLine(QPointF(at, frame.top()), QPointF(at, frame.bottom()));
    }
}

}  // namespace

// Formats the absolute value to 0..12 decimals, then groups the whole part and joins the fraction
// with the format's separators. Example with "," and ".": 12345.678 at 2 decimals gives digits
// "12345.68", whole "12345", grouped "12,345", text "12,345.68".
QString TickText(double value, int decimals, const TNumberFormat& format) {
    decimals = std::clamp(decimals, 0, 12);
    QString digits = QString::number(std::fabs(value), 'f', decimals);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? digits : digits.left(point);
    const QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    const QString thousands = QString::fromStdString(format.thousandsSeparator);
    // Inserting from the right keeps the remaining positions valid: "1234567" takes a separator at
    // 4, then at 1, giving "1,234,567".
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3) whole.insert(at, thousands);
    QString text = whole;
    if (!fraction.isEmpty()) text += QString::fromStdString(format.decimalSeparator) + fraction;
    // No "−0.0": a value that rounds to zero has no sign.
    if (value < 0 && digits.toDouble() != 0) text.prepend(QChar(0x2212));
    return text;
}

// The painter's state is saved and restored, so font, pen, render hints and transform come back as
// the caller set them.
void PaintPlot(QPainter& painter, const QRectF& area, const TPlot& plot, const TNumberFormat& format) {
    const TUnits pt(painter);
    const QFont text = ReportFont(kTextPoints), title = ReportFont(kTitlePoints, true);
    const QFontMetricsF metrics(text, painter.device()), titleMetrics(title, painter.device());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // From the top: the title; from the bottom: the legend and the x axis's title and ticks.
    double top = area.top();
    painter.setFont(title);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), top, area.width(), titleMetrics.height()), Qt::AlignCenter, Text(plot.title));
    top += titleMetrics.height() + pt(5);

    const TLegend legend(LegendOf(plot, pt), text, painter.device(), pt, area.width());
    // The legend is placed first from the bottom; an empty legend takes no height.
    double bottom = area.bottom() - legend.Height();
    legend.Paint(painter, QRectF(area.left(), bottom, area.width(), legend.Height()));
    bottom -= pt(3);
    painter.setFont(text);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), bottom - metrics.height(), area.width(), metrics.height()), Qt::AlignCenter,
                     Text(plot.x.title));
    // Reserves the x title's line and, above it, the tick labels' line, each with a 2 point gap;
    // what is left above is the frame's bottom.
    bottom -= metrics.height() + pt(2) + metrics.height() + pt(2);

    // Left of the frame: the y axis's title and tick labels, or the tornado's bar labels.
    const bool tornado = IsTornado(plot);
    const std::vector<double> xTicks = Ticks(plot.x);
    const double lastX = xTicks.empty() ? 0 : metrics.horizontalAdvance(TickText(xTicks.back(), plot.x.decimals, format));
    // Leaves half the last x tick label's width plus 1 point on the right, since that label is
    // centred on its tick, and never less than 6 points.
    const double right = area.right() - std::max(pt(6), lastX / 2 + pt(1));
    double left = area.left();
    QRectF labels;
    if (tornado) {
        double widest = 0;
        for (const TBar& bar : plot.bars) widest = std::max(widest, metrics.horizontalAdvance(Text(bar.label)));
        // Beyond this share of the width a label wraps onto a second line.
        const double width = std::min(widest + pt(2), area.width() * 0.42);
        labels = QRectF(left, top, width, bottom - top);
        left += width + pt(6);
    } else {
        double widest = 0;
        for (double y : Ticks(plot.y)) widest = std::max(widest, metrics.horizontalAdvance(TickText(y, plot.y.decimals, format)));
        const double titleWidth = metrics.height();
        painter.save();
        // Rotated a quarter turn back, so the y title reads upward, centred between the frame's
        // top and bottom.
        painter.translate(left + titleWidth / 2, (top + bottom) / 2);
        painter.rotate(-90);
        painter.drawText(QRectF(-(bottom - top) / 2, -titleWidth / 2, bottom - top, titleWidth), Qt::AlignCenter,
                         Text(plot.y.title));
        painter.restore();
        // The frame starts after the title's line height, 4 points, the widest y label and 4 more
        // points.
        left += titleWidth + pt(4) + widest + pt(4);
    }
    const QRectF frame(QPointF(left, top), QPointF(right, bottom));
    const TMapping map(frame, plot.x, plot.y);
    painter.setFont(text);
    // A tornado's rows are bars, not values, so only its x ticks are labelled.
    PaintGridAndTicks(painter, frame, map, plot, !tornado, format, metrics, pt);
    if (tornado) PaintTornadoContent(painter, frame, map, plot, labels, text, pt);
    else PaintSupplyContent(painter, frame, map, plot, pt);
    painter.restore();
}
