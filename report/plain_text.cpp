/*
 * Renders a TReport as plain text. Headings follow a blank line, block text is indented two spaces
 * and commands four. The only difference between PlainTextOf and TabSeparatedTextOf is the table
 * layout: space-aligned columns from AlignedTable, or each row joined with tabs.
 */
#include "report/plain_text.h"

#include "report/text_table.h"

namespace {

std::string TableText(const TReportTable& table, bool tabs) {
    // The header row comes first, so its widths take part in the alignment.
    std::vector<TTableRow> rows{table.columns};
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        rows.push_back(table.rows[r]);
        // The marker is appended to the first cell, so a highlighted row needs at least one cell.
        if (r < table.highlighted.size() && table.highlighted[r]) rows.back()[0] += " (!)";
    }
    if (!tabs) return AlignedTable(rows, "  ");
    std::string out;
    for (const TTableRow& row : rows) out += JoinedText(row, "\t") + "\n";
    return out;
}

std::string TextOf(const TReport& report, bool tabs) {
    std::string out = report.title + "\n";
    for (const std::string& line : report.titleLines) out += line + "\n";
    for (const TReportSection& section : report.sections) {
        out += "\n" + section.heading + "\n";
        for (const TReportBlock& b : section.blocks) {
            switch (b.kind) {
                case TReportBlock::TKind::Paragraph:
                case TReportBlock::TKind::Circuit: out += "  " + b.text + "\n"; break;
                case TReportBlock::TKind::Plot: out += "  " + b.plot->title + ". " + b.text + "\n"; break;
                case TReportBlock::TKind::Lines:
                    for (const std::string& line : b.lines) out += "  " + line + "\n";
                    break;
                case TReportBlock::TKind::Table:
                    // A name equal to the section heading is not printed, so it does not appear
                    // twice.
                    if (!b.table.name.empty() && b.table.name != section.heading) out += "  " + b.table.name + ":\n";
                    out += TableText(b.table, tabs);
                    break;
                case TReportBlock::TKind::Command: out += "    " + b.text + "\n"; break;
            }
        }
    }
    return out;
}

}  // namespace

std::string PlainTextOf(const TReport& report) { return TextOf(report, false); }
std::string TabSeparatedTextOf(const TReport& report) { return TextOf(report, true); }
