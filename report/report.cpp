#include "report/report.h"

#include "report/text_table.h"

TReportBlock Paragraph(std::string text) {
    TReportBlock b;
    b.text = std::move(text);
    return b;
}

TReportBlock LinesBlock(std::vector<std::string> lines) {
    TReportBlock b;
    b.kind = TReportBlock::TKind::Lines;
    b.lines = std::move(lines);
    return b;
}

TReportBlock TableBlock(TReportTable table) {
    TReportBlock b;
    b.kind = TReportBlock::TKind::Table;
    b.table = std::move(table);
    return b;
}

TReportBlock PlotBlock(TPlotId plot, std::string words) {
    TReportBlock b;
    b.kind = TReportBlock::TKind::Plot;
    b.plot = plot;
    b.text = std::move(words);
    return b;
}

TReportBlock CircuitBlock() {
    TReportBlock b;
    b.kind = TReportBlock::TKind::Circuit;
    return b;
}

namespace {

bool IsWordChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c & 0x80);
}

// Inline text that renders as written: the characters that open emphasis,
// code, links or HTML are escaped; an underscore inside a word (V_in) opens
// nothing and stays readable.
std::string Escaped(const std::string& text, bool inTable) {
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        const bool intraword = c == '_' && k > 0 && k + 1 < text.size() && IsWordChar(text[k - 1]) &&
                               IsWordChar(text[k + 1]);
        if (c == '\n') {
            out += ' ';
            continue;
        }
        if (c == '\\' || c == '`' || c == '*' || c == '[' || c == ']' || c == '<' || (c == '_' && !intraword) ||
            (c == '|' && inTable))
            out += '\\';
        out += c;
    }
    return out;
}

std::string MarkdownTable(const TReportTable& t) {
    auto row = [](const std::vector<std::string>& cells) {
        std::string line = "|";
        for (const std::string& cell : cells) line += " " + Escaped(cell, true) + " |";
        return line + "\n";
    };
    std::string out = row(t.columns) + "|";
    for (std::size_t c = 0; c < t.columns.size(); ++c) out += " --- |";
    out += "\n";
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        std::vector<std::string> cells = t.rows[r];
        std::string line = row(cells);
        if (r < t.highlighted.size() && t.highlighted[r]) line.insert(2, "**!** ");
        out += line;
    }
    return out;
}

// The circuit is drawn only where the rendering can draw it.
bool OnlyCircuit(const TReportSection& section) {
    for (const TReportBlock& b : section.blocks)
        if (b.kind != TReportBlock::TKind::Circuit) return false;
    return true;
}

}  // namespace

std::string MarkdownOf(const TReport& report) {
    std::string out = "# " + Escaped(report.title, false) + "\n";
    for (const TReportSection& section : report.sections) {
        if (OnlyCircuit(section)) continue;
        out += "\n## " + Escaped(section.heading, false) + "\n";
        for (const TReportBlock& b : section.blocks) {
            switch (b.kind) {
                case TReportBlock::TKind::Paragraph:
                case TReportBlock::TKind::Plot: out += "\n" + Escaped(b.text, false) + "\n"; break;
                case TReportBlock::TKind::Lines:
                    out += "\n";
                    for (const std::string& line : b.lines) out += "- " + Escaped(line, false) + "\n";
                    break;
                case TReportBlock::TKind::Table:
                    out += "\n" + (b.table.name.empty() ? "" : "**" + Escaped(b.table.name, false) + "**\n\n") +
                           MarkdownTable(b.table);
                    break;
                case TReportBlock::TKind::Circuit: break;
            }
        }
    }
    return out;
}

std::string PlainTextOf(const TReport& report) {
    std::string out = report.title + "\n";
    for (const TReportSection& section : report.sections) {
        if (OnlyCircuit(section)) continue;
        out += "\n" + section.heading + "\n";
        for (const TReportBlock& b : section.blocks) {
            switch (b.kind) {
                case TReportBlock::TKind::Paragraph:
                case TReportBlock::TKind::Plot: out += "  " + b.text + "\n"; break;
                case TReportBlock::TKind::Lines:
                    for (const std::string& line : b.lines) out += "  " + line + "\n";
                    break;
                case TReportBlock::TKind::Table: {
                    if (!b.table.name.empty() && b.table.name != section.heading) out += "  " + b.table.name + ":\n";
                    std::vector<TTableRow> rows{b.table.columns};
                    for (std::size_t r = 0; r < b.table.rows.size(); ++r) {
                        rows.push_back(b.table.rows[r]);
                        if (r < b.table.highlighted.size() && b.table.highlighted[r]) rows.back()[0] += " (!)";
                    }
                    out += AlignedTable(rows, "  ");
                    break;
                }
                case TReportBlock::TKind::Circuit: break;
            }
        }
    }
    return out;
}
