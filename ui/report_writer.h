#pragma once
// The report model written into Qt's rich-text document: the title block,
// headings, paragraphs, the corrections as a list, tables with a header
// row that the document repeats on every page they reach, the drawings as
// objects in their lines with their captions, and the command line. Page
// breaks go where it is told; it records what must stay together, so that
// TReportDocument can tell where breaks are needed.

#include <QPaintDevice>
#include <QSizeF>
#include <QTextDocument>
#include <set>
#include <utility>
#include <vector>

#include "report/report.h"
#include "ui/report_drawings.h"

// Where the report starts new pages: before elements (by their order of
// writing: each block or table written) and before rows of tables (by the
// table's element and the row of values, from 0), which then go on as a
// new table with the header again.
struct TPageBreaks {
    std::set<int> beforeElement;
    std::set<std::pair<int, int>> beforeRow;
};

// What must stay together, by element and by block number, in the order
// of the document.
struct TTogether {
    // An element that shares its page with the start of the one after it
    // (whole: an element not split over two pages).
    struct TKeep {
        int element;
        int lastBlock;
        int nextElement;
        int nextBlock;  // where the next element's first line of values starts
        bool whole = false;
    };
    // A table's row of values, to be on one page.
    struct TRow {
        int table;  // the table's element
        int row;
        int firstBlock, lastBlock;  // its cells' blocks, all those between
    };
    std::vector<int> elementBlock;  // the first block of each element
    std::vector<TKeep> keeps;
    std::vector<TRow> rows;
};

struct TWriterUnits {
    double formatPoint;  // a point in the units of the formats' lengths
    double devicePoint;  // a point in the device's units (the page, the drawings)
    QSizeF page;         // in the device's units
    QPaintDevice* device;  // for the fonts' metrics
};

// Writes report into the empty document, with breaks; the drawings go to
// drawings. The document is best left without a layout until written.
TTogether WriteReportDocument(QTextDocument& document, TReportDrawings& drawings, const TReport& report,
                              const TWriterUnits& units, const TPageBreaks& breaks);
