/*
 * Keeps the report's drawings in a list and gives the document a character format that carries
 * each drawing's index. When the layout asks for a size or a painting, the index is read back from
 * the format and looked up. Plots go to PaintPlot with the stored number format, and the circuit
 * goes to PaintCircuit.
 */
#include "ui/report_drawings.h"

#include <QPainter>

#include "ui/circuit_drawing.h"
#include "ui/plot_painter.h"

namespace {

constexpr int kIndexProperty = QTextFormat::UserProperty + 1;

}  // namespace

QTextCharFormat TReportDrawings::Add(TDrawing drawing) {
    QTextCharFormat format;
    format.setObjectType(kObjectType);
    // The index is taken before the push, so it is the new drawing's position; after Clear,
    // indices start again at 0.
    format.setProperty(kIndexProperty, static_cast<int>(drawings_.size()));
    drawings_.push_back(std::move(drawing));
    return format;
}

QTextCharFormat TReportDrawings::AddPlot(std::shared_ptr<const TPlot> plot, const QSizeF& size) {
    return Add({std::move(plot), {}, size});
}

QTextCharFormat TReportDrawings::AddCircuit(const TCircuitValues& values, const QSizeF& size) {
    return Add({nullptr, values, size});
}

const TReportDrawings::TDrawing* TReportDrawings::Find(const QTextFormat& format) const {
    const int index = format.intProperty(kIndexProperty);
    return index >= 0 && index < static_cast<int>(drawings_.size()) ? &drawings_[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}

// A format whose index is out of range gets an empty size, and drawObject draws nothing for it.
QSizeF TReportDrawings::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
    const TDrawing* drawing = Find(format);
    return drawing ? drawing->size : QSizeF();
}

void TReportDrawings::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                 const QTextFormat& format) {
    const TDrawing* drawing = Find(format);
    if (!drawing) return;
    if (drawing->plot) PaintPlot(*painter, rect, *drawing->plot, format_);
    else PaintCircuit(*painter, rect, drawing->circuit);
}
