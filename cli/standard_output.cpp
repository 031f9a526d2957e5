/*
 * Implements the checked standard output as a streambuf over a file descriptor. Text collects in a
 * 64 KiB buffer that goes out when full, on sync, on a newline when the descriptor is a terminal,
 * or at Close. Every write path goes through WriteAll, which keeps the first errno in error_ and
 * stops writing after it. FinishStandardOutput closes the stream at the end of a run and turns a
 * write error into the exit status and a message.
 */
#include "cli/standard_output.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>

namespace {

constexpr std::size_t kBlock = 1 << 16;

}  // namespace

// The buffer is the whole put area from the start; overflow and xsputn empty it through Flush.
TDescriptorOutput::TDescriptorOutput(int fd) : fd_(fd), lineBuffered_(isatty(fd) == 1) {
    buffer_.resize(kBlock);
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool TDescriptorOutput::WriteAll(const char* data, std::size_t size) {
    // Partial writes advance through the data. EINTR retries the same write. Any other error is
    // kept and ends the loop, and later calls write nothing.
    while (size > 0 && error_ == 0) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0) {
            if (errno != EINTR) error_ = errno;
            continue;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return error_ == 0;
}

bool TDescriptorOutput::Flush() {
    const auto size = static_cast<std::size_t>(pptr() - pbase());
    // The put area is reset before writing, so after a failed write the buffered bytes are
    // dropped, not sent again.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return WriteAll(buffer_.data(), size);
}

TDescriptorOutput::int_type TDescriptorOutput::overflow(int_type c) {
    // Called when the buffer is full (or on eof): the buffer is emptied first, then the character
    // gets the first slot.
    if (!Flush()) return traits_type::eof();
    // An eof argument only asks for the flush; not_eof reports success without storing anything.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    if (lineBuffered_ && traits_type::to_char_type(c) == '\n' && !Flush()) return traits_type::eof();
    return c;
}

std::streamsize TDescriptorOutput::xsputn(const char* text, std::streamsize count) {
    if (error_ != 0) return 0;
    // A large block goes out as it is, with no copy into the buffer.
    if (static_cast<std::size_t>(count) >= buffer_.size())
        return Flush() && WriteAll(text, static_cast<std::size_t>(count)) ? count : 0;
    std::streamsize done = 0;
    while (done < count) {
        // A full buffer is flushed before copying more. On failure the count copied so far is
        // returned.
        if (pptr() == epptr() && !Flush()) return done;
        const std::streamsize room = epptr() - pptr();
        const std::streamsize part = std::min(room, count - done);
        std::memcpy(pptr(), text + done, static_cast<std::size_t>(part));
        pbump(static_cast<int>(part));
        done += part;
    }
    // On a terminal, a newline anywhere in the text sends out the whole buffer, including any text
    // after that newline.
    if (lineBuffered_ && std::memchr(text, '\n', static_cast<std::size_t>(count)) != nullptr && !Flush()) return 0;
    return done;
}

int TDescriptorOutput::sync() { return Flush() ? 0 : -1; }

int TDescriptorOutput::Close() {
    // Buffered text goes out before the close; a failure there is already kept in error_.
    Flush();
    if (fd_ >= 0) {
        // A close error counts only when no write failed before, so the first error is reported.
        // EINTR is not counted.
        if (::close(fd_) != 0 && error_ == 0 && errno != EINTR) error_ = errno;
        fd_ = -1;
    }
    return error_;
}

int FinishStandardOutput(TDescriptorOutput& out, std::ostream& err, int status) {
    const int error = out.Close();
    // A run that already failed keeps its own status, and a write error adds no second message.
    if (error == 0 || status != 0) return status;
    // EPIPE means the reader went away. The status is still 1, but nothing is printed.
    if (error != EPIPE) err << "quenlor-cli: cannot write standard output: " << std::strerror(error) << '\n' << std::flush;
    return 1;
}
