#pragma once
// The one CSV writer of quenlor-cli: one row at a time, commas placed by
// the writer, a field quoted when it holds a comma, a double quote or a
// line break (its quotes doubled). Numbers as the JSON writer writes them
// (shortest round trip; inf, -inf, nan), always with "." and no grouping.

#include <string>
#include <string_view>
#include <vector>

class TCsvRow {
public:
    explicit TCsvRow(std::string& out) : out_(out) {}

    TCsvRow& Text(std::string_view text);
    // Several texts as one field, joined with separator.
    TCsvRow& Joined(const std::vector<std::string>& texts, std::string_view separator);
    TCsvRow& Number(double value);
    // A number already written as Number writes it.
    TCsvRow& NumberText(std::string_view text);
    TCsvRow& Bool(bool value);
    TCsvRow& Empty();
    // Ends the row with a line break.
    void End() { out_ += '\n'; }

private:
    void BeforeField();
    static bool NeedsQuotes(std::string_view text);

    std::string& out_;
    bool first_ = true;
};
