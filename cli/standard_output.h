#pragma once
// Standard output written as careful command-line tools write it: every
// write is checked and the first error kept, and at the end the output is
// flushed and closed, so that a full disk is reported instead of lost.

#include <cstddef>
#include <streambuf>
#include <vector>

class TDescriptorOutput : public std::streambuf {
public:
    // Line by line on a terminal (a person sees each line as it comes),
    // else in blocks.
    explicit TDescriptorOutput(int fd);
    TDescriptorOutput(const TDescriptorOutput&) = delete;
    TDescriptorOutput& operator=(const TDescriptorOutput&) = delete;

    // Flushes and closes the descriptor. Returns the errno of the first
    // failed write or of the close, 0 when all went out.
    int Close();

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    bool WriteAll(const char* data, std::size_t size);
    bool Flush();

    int fd_;
    bool lineBuffered_;
    int error_ = 0;  // after it, nothing more is written
    std::vector<char> buffer_;
};

// Ends a run whose exit status is status: closes out and, on a write
// error, writes one line on err ("quenlor-cli: cannot write standard
// output: No space left on device") and gives the exit status 1. A closed
// pipe (EPIPE, when SIGPIPE is ignored) ends it quietly with status 1. A
// run that has already failed keeps its status and its one error line.
int FinishStandardOutput(TDescriptorOutput& out, std::ostream& err, int status);
