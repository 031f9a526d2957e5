#include "ui/report_table_widget.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

bool DarkPalette(const QPalette& palette) { return palette.color(QPalette::Base).lightness() < 128; }

}  // namespace

TReportTableWidget::TReportTableWidget(const QString& name, QWidget* parent) : QTableWidget(parent) {
    setObjectName(name);
    setAccessibleName(name);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the table (to the next control), arrows move between cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Sized once per update (ResizeToContents would measure every cell at
    // every insertion); rows are one line each.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TReportTableWidget::Show(const TReportTable& table) {
    setUpdatesEnabled(false);
    setColumnCount(static_cast<int>(table.columns.size()) - 1);
    setRowCount(static_cast<int>(table.rows.size()));
    QStringList columns;
    for (std::size_t c = 1; c < table.columns.size(); ++c) columns << QString::fromStdString(table.columns[c]);
    setHorizontalHeaderLabels(columns);
    QStringList rows;
    const bool dark = DarkPalette(palette());
    QFont bold = font();
    bold.setBold(true);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto& cells = table.rows[r];
        rows << QString::fromStdString(cells.front());
        const bool highlighted = r < table.highlighted.size() && table.highlighted[r];
        for (std::size_t c = 1; c < cells.size(); ++c) {
            const int row = static_cast<int>(r), column = static_cast<int>(c - 1);
            QTableWidgetItem* cell = item(row, column);
            if (!cell) {
                cell = new QTableWidgetItem;
                cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                setItem(row, column, cell);
            }
            cell->setText(QString::fromStdString(cells[c]));
            // Not by colour alone: a highlighted row is also bold.
            cell->setBackground(highlighted ? QBrush(dark ? QColor(0x7a, 0x1f, 0x1f) : QColor(0xff, 0xd6, 0xd6))
                                            : QBrush());
            cell->setForeground(highlighted ? QBrush(dark ? QColor(Qt::white) : QColor(Qt::black)) : QBrush());
            cell->setFont(highlighted ? bold : font());
        }
    }
    setVerticalHeaderLabels(rows);
    horizontalHeader()->setStretchLastSection(false);
    resizeColumnsToContents();
    contentWidth_ = 0;
    for (int c = 0; c < columnCount(); ++c) contentWidth_ += horizontalHeader()->sectionSize(c);
    lastContentWidth_ = columnCount() > 0 ? horizontalHeader()->sectionSize(columnCount() - 1) : 0;
    FitColumns();
    setUpdatesEnabled(true);
    updateGeometry();
}

bool TReportTableWidget::NeedsHorizontalScrollBar() const {
    return verticalHeader()->sizeHint().width() + contentWidth_ + 2 * frameWidth() > width();
}

void TReportTableWidget::FitColumns() {
    // Columns narrower than the table: the last one fills the rest of the
    // width. Wider: each keeps its contents' width, and the table scrolls.
    const bool fits = !NeedsHorizontalScrollBar();
    horizontalHeader()->setStretchLastSection(fits);
    if (!fits && columnCount() > 0) horizontalHeader()->resizeSection(columnCount() - 1, lastContentWidth_);
}

void TReportTableWidget::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    FitColumns();
    // The height holds a scroll bar only while the columns are wider than the table.
    if (NeedsHorizontalScrollBar() != heightHasScrollBar_) updateGeometry();
}

void TReportTableWidget::Clear() {
    setRowCount(0);
    updateGeometry();
}

QSize TReportTableWidget::sizeHint() const {
    // Every row shown: the table never scrolls vertically inside the window.
    int height = horizontalHeader()->height() + 2 * frameWidth();
    for (int r = 0; r < rowCount(); ++r) height += rowHeight(r);
    // Room for the horizontal scroll bar only where a narrow window needs it.
    heightHasScrollBar_ = NeedsHorizontalScrollBar();
    if (heightHasScrollBar_) height += horizontalScrollBar()->sizeHint().height();
    return {QTableWidget::sizeHint().width(), height};
}

QSize TReportTableWidget::minimumSizeHint() const { return {200, sizeHint().height()}; }
