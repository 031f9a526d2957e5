/*
 * Renders a TReport as CommonMark. The title comes first, then its title lines, then each section
 * as a level-two heading followed by its blocks in order. Every piece of inline text passes
 * through Escaped, so the characters that would open emphasis, code, links or HTML print as
 * written. Tables become pipe tables with a delimiter row, and a highlighted row gets a bold
 * marker in its first cell. The command line becomes a fenced block whose fence is longer than any
 * backtick run inside it.
 */
#include "report/markdown.h"

namespace {

bool IsWordChar(char c) {
    // A byte with the high bit set counts as a word character, so an underscore between the bytes
    // of multi-byte UTF-8 letters stays unescaped.
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c & 0x80);
}

// Inline text that renders as written: the characters that open emphasis,
// code, links or HTML are escaped; an underscore inside a word (V_in) opens
// nothing and stays readable.
std::string Escaped(const std::string& text, bool inTable) {
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        // An underscore at either end of the text lacks a neighbour and is escaped: "V_in" keeps a
        // bare underscore, while "_x" becomes "\_x".
        const bool intraword = c == '_' && k > 0 && k + 1 < text.size() && IsWordChar(text[k - 1]) &&
                               IsWordChar(text[k + 1]);
        // Newlines become spaces, so a paragraph stays on one line and a table cell cannot break
        // its row.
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
        std::string line = row(t.rows[r]);
        // Offset 2 is just after the leading "| ", so "| a |" becomes "| **!** a |". The marker is
        // inserted after escaping, so its asterisks still render as bold.
        if (r < t.highlighted.size() && t.highlighted[r]) line.insert(2, "**!** ");
        out += line;
    }
    return out;
}

// A fence longer than any run of backticks in the text.
std::string CodeBlock(const std::string& text) {
    std::size_t longest = 0, run = 0;
    for (char c : text) {
        // run counts consecutive backticks and resets on any other character. A longest run of 2
        // gives the minimum fence of 3; a run of 5 gives a fence of 6.
        run = c == '`' ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    const std::string fence(std::max<std::size_t>(3, longest + 1), '`');
    return fence + "sh\n" + text + "\n" + fence + "\n";
}

}  // namespace

std::string MarkdownOf(const TReport& report) {
    std::string out = "# " + Escaped(report.title, false) + "\n";
    if (!report.titleLines.empty()) {
        out += "\n";
        for (std::size_t k = 0; k < report.titleLines.size(); ++k)
            out += Escaped(report.titleLines[k], false) + (k + 1 < report.titleLines.size() ? "  \n" : "\n");
    }
    for (const TReportSection& section : report.sections) {
        out += "\n## " + Escaped(section.heading, false) + "\n";
        for (const TReportBlock& b : section.blocks) {
            switch (b.kind) {
                case TReportBlock::TKind::Paragraph:
                case TReportBlock::TKind::Circuit: out += "\n" + Escaped(b.text, false) + "\n"; break;
                case TReportBlock::TKind::Plot:
                    // A Plot block's plot pointer is dereferenced, so the block must carry a plot,
                    // as PlotBlock gives it.
                    out += "\n**" + Escaped(b.plot->title, false) + ".** " + Escaped(b.text, false) + "\n";
                    break;
                case TReportBlock::TKind::Lines:
                    out += "\n";
                    for (const std::string& line : b.lines) out += "- " + Escaped(line, false) + "\n";
                    break;
                case TReportBlock::TKind::Table:
                    // A named table gets a bold name line and a blank line before the table
                    // itself.
                    out += "\n" + (b.table.name.empty() ? "" : "**" + Escaped(b.table.name, false) + "**\n\n") +
                           MarkdownTable(b.table);
                    break;
                case TReportBlock::TKind::Command: out += "\n" + CodeBlock(b.text); break;
            }
        }
    }
    return out;
}
