#pragma once
// A document for a person as data: a title block and sections of
// paragraphs, line lists, tables, plots, the circuit with its values and a
// command line. One content, several renderings: plain text and Markdown
// here (report/markdown.h, report/plain_text.h), PDF in the window.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "design/view.h"
#include "report/plot.h"

// A table whose first column names each row (the row header).
struct TReportTable {
    std::string name;                               // "Worst case", ...
    std::vector<std::string> columns;               // the column headers
    std::vector<std::vector<std::string>> rows;     // each as long as columns
    std::vector<bool> highlighted;                  // by row: a finding to see at once
};

// The circuit picture's values at their places: the device, the six entry
// texts and the ten result texts as the window shows them.
struct TCircuitValues {
    std::string device;
    std::array<std::string, kEntryFieldCount> entryTexts;   // by TEntryField
    std::array<std::string, kResultLabelCount> labelTexts;  // by TResultLabel
};

struct TReportBlock {
    enum class TKind { Paragraph, Lines, Table, Plot, Circuit, Command };
    TKind kind = TKind::Paragraph;
    std::string text;                   // Paragraph; Command: the command line
    std::vector<std::string> lines;     // Lines: one item each
    TReportTable table;                 // Table
    std::shared_ptr<const TPlot> plot;  // Plot (its words stand for it where it cannot be drawn)
    TCircuitValues circuit;             // Circuit (in words where it cannot be drawn)
};

struct TReportSection {
    std::string heading;
    std::vector<TReportBlock> blocks;
};

struct TReport {
    std::string title;                   // "LED driver design report"
    std::vector<std::string> titleLines;  // under the title: device, title, date, program
    std::vector<TReportSection> sections;
};

TReportBlock Paragraph(std::string text);
TReportBlock LinesBlock(std::vector<std::string> lines);
TReportBlock TableBlock(TReportTable table);
TReportBlock PlotBlock(std::shared_ptr<const TPlot> plot);
TReportBlock CircuitBlock(TCircuitValues values);
TReportBlock CommandBlock(std::string command);

// The circuit's values in words, where it cannot be drawn: "V_in 12.00 V
// feeds the sense resistor R_sense 0.280 Ω, ...".
std::string CircuitWords(const TCircuitValues& values);
