/*
 * Splits CSV text into rows of fields, where a double-quoted field may hold commas, newlines and
 * "" for one quote.
 */
#include "tests/cli/csv_reader.h"

// Only a newline outside quotes ends a row, so text after the last newline is dropped and a
// carriage return stays in its field.
std::vector<TCsvRow> ReadCsv(const std::string& text) {
    std::vector<TCsvRow> rows;
    TCsvRow row;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
            else quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
        } else if (c == '\n') {
            row.push_back(std::move(field));
            field.clear();
            rows.push_back(std::move(row));
            row.clear();
        } else {
            field += c;
        }
    }
    return rows;
}
