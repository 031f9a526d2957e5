#include "ui/circuit_drawing.h"

#include <QFontMetricsF>
#include <QSvgRenderer>
#include <algorithm>
#include <cstring>
#include <mutex>

#include "design/view.h"
#include "ui/layout_table.h"
#include "ui/window_colours.h"
#include "ui/window_fonts.h"

// The picture is a resource of the static window library: registered
// once, also where no window is started (the headless report).
static void RegisterAssets() {
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(quenlor_assets); });
}

namespace {

const TControlSpec& Control(const char* name) {
    for (const TControlSpec& control : LayoutControls())
        if (std::strcmp(control.name, name) == 0) return control;
    return LayoutControls().front();
}

const QRect& PictureRect() { return Control("Image1").geometry; }

bool OnPicture(const TControlSpec& control) {
    return (control.kind == TControlKind::CaptionLabel || control.kind == TControlKind::ResultLabel ||
            control.kind == TControlKind::EntryField) &&
           PictureRect().intersects(control.geometry);
}

std::optional<TResultLabel> ResultLabelNamed(const char* name) {
    for (TResultLabel label : kResultLabels)
        if (ResultLabelName(label) == name) return label;
    return std::nullopt;
}

// The text a control shows in the report: the design's values in its
// fields and labels, the layout's captions elsewhere (with the Ω sign the
// report writes for the window's "Ohm").
QString TextOf(const TControlSpec& control, const TCircuitValues& values) {
    if (control.kind == TControlKind::EntryField)
        if (const auto field = EntryFieldByName(control.name))
            return QString::fromStdString(values.entryTexts[IndexOf(*field)]);
    if (control.kind == TControlKind::ResultLabel)
        if (const auto label = ResultLabelNamed(control.name))
            return QString::fromStdString(values.labelTexts[IndexOf(*label)]);
    const QString caption = QString::fromUtf8(control.caption);
    return caption == QLatin1String("Ohm") ? QStringLiteral("\u03a9") : caption;
}

// Pale backgrounds that print well: an entry field white with a frame, a
// result label in the window's tool-tip yellow.
const QColor kResultFill(0xff, 0xff, 0xe1);
const QColor kFieldFrame(0x7a, 0x7a, 0x7a);

void PaintControl(QPainter& painter, const TControlSpec& control, const TCircuitValues& values) {
    const QString text = TextOf(control, values);
    const QFont font = WindowFont(control.font);
    const QFontMetricsF metrics(font);
    QRectF box = control.geometry;
    painter.setFont(font);
    switch (control.kind) {
        case TControlKind::EntryField: {
            // A value wider than its field widens the box rather than being cut.
            box.setWidth(std::max(box.width(), metrics.horizontalAdvance(text) + 6));
            painter.setPen(QPen(kFieldFrame, 1));
            painter.setBrush(Qt::white);
            painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
            painter.setPen(Qt::black);
            painter.drawText(box.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
            break;
        }
        case TControlKind::ResultLabel: {
            // The window's label fits its width to its text from its left edge.
            box.setWidth(metrics.horizontalAdvance(text) + 3);
            painter.fillRect(box, kResultFill);
            painter.setPen(ToQColor(control.textColour));
            painter.drawText(box.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
            break;
        }
        default:
            painter.setPen(ToQColor(control.textColour));
            box.setWidth(std::max(box.width(), metrics.horizontalAdvance(text) + 1));
            painter.drawText(box, (control.alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
            break;
    }
}

}  // namespace

QSizeF CircuitDrawingSize() { return PictureRect().size(); }

void PaintCircuit(QPainter& painter, const QRectF& target, const TCircuitValues& values) {
    RegisterAssets();
    const QRectF picture = PictureRect();
    const double scale = std::min(target.width() / picture.width(), target.height() / picture.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // From here on in window pixels, with the window's pixel fonts scaled along.
    painter.translate(target.center() - QPointF(picture.width(), picture.height()) * scale / 2);
    painter.scale(scale, scale);
    painter.translate(-picture.topLeft());
    painter.fillRect(picture, Qt::white);
    QSvgRenderer svg(QStringLiteral(":/assets/circuit.svg"));
    // Unscaled at the picture's corner, as the window draws it.
    svg.render(&painter, QRectF(picture.topLeft(), QSizeF(svg.defaultSize())));
    for (const TControlSpec& control : LayoutControls())
        if (OnPicture(control)) PaintControl(painter, control, values);
    painter.restore();
}

QString CircuitNote() {
    return QString::fromUtf8(Control("Label7").caption) + QLatin1Char(' ') + QString::fromUtf8(Control("Label4").caption);
}
