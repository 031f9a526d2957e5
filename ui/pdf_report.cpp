#include "ui/pdf_report.h"

#include <QGraphicsScene>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QBuffer>
#include <QFile>
#include <algorithm>
#include <memory>

#include "files/replace_file.h"
#include "ui/analysis_charts.h"
#include "ui/form1.h"

namespace {

// Page coordinates in 96-dpi pixels, as the window is laid out.
constexpr int kResolution = 96;
constexpr int kGap = 10;

QFont Font(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Lays the blocks down the pages, starting a new page where one does not fit.
class TPageFlow {
public:
    TPageFlow(QPdfWriter& writer, QPainter& painter) : writer_(writer), painter_(painter) {}

    int Width() const { return writer_.width(); }
    int Height() const { return writer_.height(); }

    // Makes room for height pixels and returns their top.
    int Take(int height) {
        if (y_ > 0 && y_ + height > Height()) {
            writer_.newPage();
            y_ = 0;
        }
        const int top = y_;
        y_ += height;
        return top;
    }
    void Skip(int pixels) { y_ += pixels; }

    void Text(const QString& text, const QFont& font, int indent = 0) {
        painter_.setFont(font);
        const QRect area(indent, 0, Width() - indent, 100000);
        const QRect needed = painter_.fontMetrics().boundingRect(area, Qt::TextWordWrap, text);
        const int top = Take(needed.height());
        painter_.drawText(QRect(indent, top, Width() - indent, needed.height()), Qt::TextWordWrap, text);
    }

    QPainter& Painter() { return painter_; }

private:
    QPdfWriter& writer_;
    QPainter& painter_;
    int y_ = 0;
};

// The main window as it is: its background, the circuit picture from its
// SVG, every control over it drawn by the control itself.
void DrawCircuit(TPageFlow& flow, TForm1& form) {
    QWidget* canvas = form.Image1->parentWidget();
    const QSize size = canvas->size();
    const int left = std::max(0, (flow.Width() - size.width()) / 2);
    const int top = flow.Take(size.height());
    QPainter& painter = flow.Painter();
    painter.save();
    painter.translate(left, top);
    painter.fillRect(QRect(QPoint(0, 0), size), canvas->palette().color(QPalette::Window));
    for (QObject* child : canvas->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isHidden() || widget->isWindow()) continue;
        if (widget == form.Image1) {
            form.Image1->RenderVector(painter, widget->pos());
            continue;
        }
        const QWidget::RenderFlags flags =
            widget->autoFillBackground() ? QWidget::DrawWindowBackground | QWidget::DrawChildren : QWidget::DrawChildren;
        widget->render(&painter, widget->pos(), QRegion(), flags);
    }
    painter.restore();
}

void DrawPlot(TPageFlow& flow, const TPlot& plot) {
    const QSizeF size(flow.Width(), plot.bars.empty() ? 300 : 220);
    // On paper the light colours, whatever the desktop's theme.
    QGraphicsScene scene;
    QChart* chart = CreateChart(plot, TChartLook::Light);
    scene.addItem(chart);
    chart->resize(size);
    const int top = flow.Take(static_cast<int>(size.height()));
    scene.render(&flow.Painter(), QRectF(QPointF(0, top), size), QRectF(QPointF(0, 0), size));
}

void DrawTable(TPageFlow& flow, const TReportTable& table) {
    QPainter& painter = flow.Painter();
    const QFont body = Font(10), header = Font(10, true);
    const int columns = static_cast<int>(table.columns.size());
    constexpr int kPad = 3;
    // Each column as wide as its text, then shrunk in proportion to fit.
    std::vector<double> widths(columns, 0);
    auto measure = [&](const std::vector<std::string>& cells, const QFont& font) {
        const QFontMetrics metrics(font);
        for (int c = 0; c < columns && c < static_cast<int>(cells.size()); ++c)
            widths[c] = std::max<double>(widths[c], metrics.horizontalAdvance(QString::fromStdString(cells[c])) + 2 * kPad + 1);
    };
    measure(table.columns, header);
    for (const auto& row : table.rows) measure(row, body);
    double total = 0;
    for (double w : widths) total += w;
    if (total > flow.Width())
        for (double& w : widths) w = w * flow.Width() / total;

    auto drawRow = [&](const std::vector<std::string>& cells, const QFont& font, const QColor& fill) {
        painter.setFont(font);
        int height = 0;
        for (int c = 0; c < columns; ++c) {
            const QRect area(0, 0, static_cast<int>(widths[c]) - 2 * kPad, 100000);
            height = std::max(height, painter.fontMetrics()
                                          .boundingRect(area, Qt::TextWordWrap, QString::fromStdString(cells[c]))
                                          .height());
        }
        height += 2 * kPad;
        const int top = flow.Take(height);
        double x = 0;
        for (int c = 0; c < columns; ++c) {
            const QRectF cell(x, top, widths[c], height);
            if (fill.isValid()) painter.fillRect(cell, fill);
            painter.setPen(QPen(Qt::gray, 0.5));
            painter.drawRect(cell);
            painter.setPen(Qt::black);
            painter.drawText(cell.adjusted(kPad, kPad, -kPad, -kPad), Qt::TextWordWrap, QString::fromStdString(cells[c]));
            x += widths[c];
        }
    };
    if (!table.name.empty()) flow.Text(QString::fromStdString(table.name), Font(11, true));
    drawRow(table.columns, header, QColor(0xe8, 0xe8, 0xe8));
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const bool highlighted = r < table.highlighted.size() && table.highlighted[r];
        drawRow(table.rows[r], highlighted ? header : body, highlighted ? QColor(0xff, 0xd6, 0xd6) : QColor());
    }
}

void DrawReport(TPageFlow& flow, const TReport& report, TForm1& form) {
    flow.Text(QString::fromStdString(report.title), Font(20, true));
    for (const std::string& line : report.titleLines) flow.Text(QString::fromStdString(line), Font(11));
    for (const TReportSection& section : report.sections) {
        flow.Skip(kGap);
        flow.Text(QString::fromStdString(section.heading), Font(15, true));
        for (const TReportBlock& block : section.blocks) {
            flow.Skip(kGap / 2);
            switch (block.kind) {
                case TReportBlock::TKind::Paragraph: flow.Text(QString::fromStdString(block.text), Font(11)); break;
                case TReportBlock::TKind::Lines:
                    for (const std::string& line : block.lines) flow.Text(QString::fromStdString(line), Font(11));
                    break;
                case TReportBlock::TKind::Table: DrawTable(flow, block.table); break;
                case TReportBlock::TKind::Plot:
                    DrawPlot(flow, *block.plot);
                    flow.Text(QString::fromStdString(block.text), Font(11), 8);
                    break;
                case TReportBlock::TKind::Circuit: DrawCircuit(flow, form); break;
                case TReportBlock::TKind::Command: flow.Text(QString::fromStdString(block.text), Font(10), 8); break;
            }
        }
    }
}

}  // namespace

bool WritePdfReport(const QString& path, const TReport& report, TForm1& form, QString& error) {
    // Drawn in memory, then written as the command line writes its files.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(kResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                         QPageLayout::Millimeter));
        writer.setTitle(QString::fromStdString(report.title));
        writer.setCreator(QStringLiteral("RIV320o Quenlor"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = QStringLiteral("the PDF writer could not start");
            return false;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        TPageFlow flow(writer, painter);
        DrawReport(flow, report, form);
        painter.end();
    }
    const QByteArray& bytes = pdf.data();
    std::string reason;
    if (!ReplaceFile(QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), bytes.size()), reason)) {
        error = QString::fromLocal8Bit(reason);
        return false;
    }
    return true;
}
