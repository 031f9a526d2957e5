#pragma once
// A table of the design analysis in the window: an accessible table with
// row and column headers whose cells show the texts of the report table,
// highlighted rows in colours that stay readable in light and dark themes.

#include <QTableWidget>

#include "report/report.h"

class TReportTableWidget final : public QTableWidget {
public:
    // The accessible name is the table's name ("Worst case").
    TReportTableWidget(const QString& name, QWidget* parent);

    // The first column of table becomes the row headers.
    void Show(const TReportTable& table);
    void Clear();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool NeedsHorizontalScrollBar() const;
    void FitColumns();
    int contentWidth_ = 0;      // the columns at their contents' widths
    int lastContentWidth_ = 0;  // the last column's
    mutable bool heightHasScrollBar_ = false;  // what the last size hint made room for
};
