#pragma once
// Reading a text line by line with a bound on a line's length, so that a
// file without line breaks (/dev/zero) cannot take all memory.

#include <cstddef>
#include <istream>
#include <string>

enum class TLineRead {
    Line,     // line holds the next line, without its line break
    End,      // no more lines
    TooLong,  // the line goes on past maxBytes; line holds a part of it
    Failed,   // reading failed (a folder, an I/O error)
};

// A last line without a line break is a line; an empty text has none.
TLineRead ReadBoundedLine(std::istream& in, std::string& line, std::size_t maxBytes);
