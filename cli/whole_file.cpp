/*
 * Writes the content to a temporary that mkstemp creates beside the target, then fsyncs, closes
 * and renames it; a failure after creation unlinks the temporary.
 */
#include "cli/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Reads errno, so it must be called right after the failing call.
std::string Reason(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool WriteAll(int fd, const std::string& content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        // write may take fewer bytes than asked; the loop goes on from where it stopped, and an
        // interruption by a signal is retried.
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

bool WriteWholeFile(const std::string& path, const std::string& content, std::string& error) {
    // mkstemp makes a fresh name with O_EXCL, so no existing file or link is followed.
    const auto slash = path.rfind('/');
    // The folder keeps its trailing slash, so the pattern joins it directly; a bare file name puts
    // the temporary in the current directory.
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string pattern = folder + ".quenlor-report-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = Reason("cannot create a temporary file in", folder.empty() ? "." : folder);
        return false;
    }
    const std::string temporary(name.data());
    // A new file as any other the user creates: the umask decides.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = ::fchmod(fd, 0666 & ~mask) == 0;
    if (ok && !(WriteAll(fd, content) && ::fsync(fd) == 0)) {
        error = Reason("cannot write", path);
        ok = false;
    } else if (!ok) {
        error = Reason("cannot set the permissions of", temporary);
    }
    // A failed close counts only when nothing failed before, so the first reason is kept.
    if (::close(fd) != 0 && ok) {
        error = Reason("cannot write", path);
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = Reason("cannot write", path);
        ok = false;
    }
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}
