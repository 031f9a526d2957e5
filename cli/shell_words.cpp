/*
 * Quotes each argument for a POSIX shell only when it needs quoting, and joins the quoted words
 * with single spaces into one command line.
 */
#include "cli/shell_words.h"

namespace {

bool IsPlain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("_@%+=:,./-").find(c) != std::string_view::npos;
}

}  // namespace

std::string ShellQuoted(std::string_view argument) {
    // An empty argument starts as not plain, so it comes out as '' and the shell still reads one
    // (empty) word.
    bool plain = !argument.empty();
    for (char c : argument) plain = plain && IsPlain(c);
    if (plain) return std::string(argument);
    std::string out = "'";
    // Inside single quotes a ' cannot be escaped, so it closes the quote, adds \' and reopens:
    // it's becomes 'it'\''s'.
    for (char c : argument) out += c == '\'' ? std::string_view("'\\''") : std::string_view(&c, 1);
    return out + "'";
}

std::string ShellCommandLine(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) {
        if (!line.empty()) line += ' ';
        line += ShellQuoted(word);
    }
    return line;
}
