/*
 * Writes CSV rows into a caller's string, one TCsvRow per row: every field method first calls
 * BeforeField, so commas fall between fields, and End adds the line break. first_ is never reset,
 * so each row needs a fresh TCsvRow.
 */
#include "cli/csv_writer.h"

#include "cli/shortest_number.h"
#include "report/text_table.h"

void TCsvRow::BeforeField() {
    if (!first_) out_ += ',';
    first_ = false;
}

TCsvRow& TCsvRow::Joined(const std::vector<std::string>& texts, std::string_view separator) {
    return Text(JoinedText(texts, separator));
}

bool TCsvRow::NeedsQuotes(std::string_view text) {
    for (char c : text)
        if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
    return false;
}

TCsvRow& TCsvRow::Text(std::string_view text) {
    BeforeField();
    if (!NeedsQuotes(text)) {
        out_ += text;
        return *this;
    }
    out_ += '"';
    for (char c : text) {
        // Each quote is doubled inside the surrounding quotes, so a"b becomes "a""b".
        if (c == '"') out_ += '"';
        out_ += c;
    }
    out_ += '"';
    return *this;
}

TCsvRow& TCsvRow::Number(double value) {
    BeforeField();
    AppendNumberText(out_, value);
    return *this;
}

TCsvRow& TCsvRow::NumberText(std::string_view text) {
    BeforeField();
    out_ += text;
    return *this;
}

TCsvRow& TCsvRow::Bool(bool value) {
    BeforeField();
    out_ += value ? "true" : "false";
    return *this;
}

// An empty field still takes its comma: Text("x"), Empty(), Text("y") gives x,,y.
TCsvRow& TCsvRow::Empty() {
    BeforeField();
    return *this;
}
