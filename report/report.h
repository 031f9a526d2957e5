#pragma once
// A document for a person as data: a title and sections of paragraphs,
// line lists, tables and plots. One content, three renderings: Markdown
// and plain text here, PDF in the window.

#include <string>
#include <vector>

// A table whose first column names each row (the row header).
struct TReportTable {
    std::string name;                               // "Worst case", ...
    std::vector<std::string> columns;               // the column headers
    std::vector<std::vector<std::string>> rows;     // each as long as columns
    std::vector<bool> highlighted;                  // by row: a finding to see at once
};

// The plots of the design analysis, drawn where the rendering can draw.
enum class TPlotId {
    SwitchingFrequency, DutyCycle, Efficiency, LedCurrent,
    TornadoLedCurrent, TornadoFrequency, TornadoEfficiency
};

struct TReportBlock {
    enum class TKind { Paragraph, Lines, Table, Plot, Circuit };
    TKind kind = TKind::Paragraph;
    std::string text;                // Paragraph; Plot: the plot in words
    std::vector<std::string> lines;  // Lines: one item each
    TReportTable table;              // Table
    TPlotId plot{};                  // Plot
};

struct TReportSection {
    std::string heading;
    std::vector<TReportBlock> blocks;
};

struct TReport {
    std::string title;
    std::vector<TReportSection> sections;
};

TReportBlock Paragraph(std::string text);
TReportBlock LinesBlock(std::vector<std::string> lines);
TReportBlock TableBlock(TReportTable table);
TReportBlock PlotBlock(TPlotId plot, std::string words);
TReportBlock CircuitBlock();

// CommonMark with pipe tables: plots as their words, the circuit left out
// (its values are in the tables), highlighted rows marked "**!**".
std::string MarkdownOf(const TReport& report);
// Plain text with aligned columns, for a notebook or an e-mail.
std::string PlainTextOf(const TReport& report);
