#pragma once
// Arguments written so that a POSIX shell reads them back exactly.

#include <string>
#include <string_view>
#include <vector>

// The argument as it is when it holds only characters that no shell
// treats specially (letters, digits, and _ @ % + = : , . / -), else in
// single quotes, each ' written as '\''.
std::string ShellQuoted(std::string_view argument);

// The words quoted and joined with spaces.
std::string ShellCommandLine(const std::vector<std::string>& words);
