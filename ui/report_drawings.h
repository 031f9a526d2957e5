#pragma once
// The drawings of the PDF report (the circuit and the plots) as objects in
// the line of Qt's rich-text document: the document keeps room for each at
// its size, moves it to the next page where it does not fit, and has it
// drawn in place while a page is printed.

#include <QObject>
#include <QSizeF>
#include <QTextCharFormat>
#include <QTextObjectInterface>
#include <memory>
#include <vector>

#include "design/number_text.h"
#include "report/report.h"

class TReportDrawings final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // The object type under which the document knows the drawings.
    static constexpr int kObjectType = QTextFormat::UserObject + 1;

    explicit TReportDrawings(const TNumberFormat& format) : format_(format) {}

    // Forgets every drawing (for a document written anew).
    void Clear() { drawings_.clear(); }

    // The format of a character that stands for a plot or the circuit at size.
    QTextCharFormat AddPlot(std::shared_ptr<const TPlot> plot, const QSizeF& size);
    QTextCharFormat AddCircuit(const TCircuitValues& values, const QSizeF& size);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

private:
    struct TDrawing {
        std::shared_ptr<const TPlot> plot;  // null: the circuit
        TCircuitValues circuit;
        QSizeF size;
    };
    QTextCharFormat Add(TDrawing drawing);
    const TDrawing* Find(const QTextFormat& format) const;

    TNumberFormat format_;
    std::vector<TDrawing> drawings_;
};
