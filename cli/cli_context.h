#pragma once
// Where a run of quenlor-cli reads and writes: the process's standard
// streams and files, or, for tests and the fuzz target, streams in memory
// and a file writer of their own.

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

// Writes content to path whole, or returns false with a reason for a person.
using TFileWriter = std::function<bool(const std::string& path, const std::string& content, std::string& error)>;

struct TCliContext {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    TFileWriter writeFile;

    // Writes message as one line on err (see OneLine), after all that out
    // holds so far.
    void Error(std::string_view message);
};
