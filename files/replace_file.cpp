#include "files/replace_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <mutex>
#include <vector>

#include "files/interrupt_cleanup.h"
#include "files/link_target.h"

namespace {

std::string Reason(const std::string& what, const std::string& path, int error) {
    return what + " " + path + ": " + std::strerror(error);
}

bool InGroup(gid_t group) {
    if (::getegid() == group) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(count);
    const int got = ::getgroups(count, groups.data());
    for (int k = 0; k < got; ++k)
        if (groups[k] == group) return true;
    return false;
}

// The write bit that applies to this user: the owner's, the group's or the
// others'. Root may write anything, but a file with no write bit at all is
// meant to stay as it is.
bool MayWrite(const struct stat& file) {
    const uid_t user = ::geteuid();
    if (user == 0) return file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH);
    if (file.st_uid == user) return file.st_mode & S_IWUSR;
    if (InGroup(file.st_gid)) return file.st_mode & S_IWGRP;
    return file.st_mode & S_IWOTH;
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A reader that goes away while we write gives EPIPE instead of SIGPIPE,
// which would end the program (the window too). Blocked on this thread
// only; a SIGPIPE raised here is taken before the mask is put back.
class TQuietBrokenPipe {
public:
    TQuietBrokenPipe() {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        sigset_t pending;
        wasPending_ = ::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE);
        ::pthread_sigmask(SIG_BLOCK, &pipe, &previous_);
    }
    ~TQuietBrokenPipe() {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        sigset_t pending;
        if (!wasPending_ && ::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE)) {
            const timespec now{0, 0};
            while (::sigtimedwait(&pipe, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }

private:
    sigset_t previous_;
    bool wasPending_ = false;
};

// A local socket takes the content as a stream, as a FIFO does.
int ConnectSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// A device, FIFO or socket, or an open file through the process table:
// written where it is.
bool WriteInPlace(const std::string& shown, const std::string& path, bool socket, bool append,
                  std::string_view content, std::string& error) {
    TQuietBrokenPipe quiet;
    const int fd = socket ? ConnectSocket(path)
                          : ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (append ? O_APPEND : 0));
    if (fd < 0) {
        error = Reason("cannot write", shown, errno);
        return false;
    }
    bool ok = WriteAll(fd, content);
    int failure = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (!ok) error = Reason("cannot write", shown, failure);
    return ok;
}

// Letters for a fresh hidden name; the kernel's random numbers, or the clock
// where they are not to be had.
std::string RandomLetters(int count) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::vector<unsigned char> bytes(count);
    if (::getrandom(bytes.data(), bytes.size(), GRND_NONBLOCK) != static_cast<ssize_t>(bytes.size())) {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        unsigned long long mix = static_cast<unsigned long long>(now.tv_nsec) ^ (static_cast<unsigned long long>(::getpid()) << 32);
        for (auto& byte : bytes) {
            mix = mix * 6364136223846793005ULL + 1442695040888963407ULL;
            byte = static_cast<unsigned char>(mix >> 56);
        }
    }
    std::string letters;
    for (unsigned char byte : bytes) letters += kLetters[byte % (sizeof kLetters - 1)];
    return letters;
}

// The old file's owner and group where the process may set them (another
// owner only as root; a group of the user's own), then its permission bits.
// Set-user and set-group bits only with the owner and group they belong to.
bool KeepAttributes(int fd, const struct stat& old) {
    bool sameOwners = ::fchown(fd, old.st_uid, old.st_gid) == 0;
    if (!sameOwners) sameOwners = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0 && old.st_uid == ::geteuid();
    mode_t mode = old.st_mode & 07777;
    if (!sameOwners) mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
    return ::fchmod(fd, mode) == 0;
}

// A regular file (old) or a new one (old null), replaced whole by a rename.
bool ReplaceWhole(const std::string& shown, const std::string& path, const struct stat* old, std::string_view content,
                  std::string& error) {
    const std::string folder = FolderOf(path);
    TInterruptCleanup cleanup;
    std::string hidden;
    int fd = -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        hidden = folder + "/.quenlor-" + RandomLetters(10);
        cleanup.Arm(hidden);
        // A new file: the umask takes its bits from 0666. A replacement: the
        // owner alone until it has the old file's bits, as the content is the
        // old file's to guard.
        fd = ::open(hidden.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, old ? 0600 : 0666);
        if (fd >= 0 || errno != EEXIST) break;
        cleanup.Disarm();
    }
    if (fd < 0) {
        cleanup.Disarm();
        error = Reason("cannot create a file in", folder, errno);
        return false;
    }
    bool ok = true;
    if (old && !KeepAttributes(fd, *old)) {
        error = Reason("cannot keep the permissions of", shown, errno);
        ok = false;
    }
    if (ok && !(WriteAll(fd, content) && ::fsync(fd) == 0)) {
        error = Reason("cannot write", shown, errno);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = Reason("cannot write", shown, errno);
        ok = false;
    }
    if (ok && ::rename(hidden.c_str(), path.c_str()) != 0) {
        error = Reason("cannot write", shown, errno);
        ok = false;
    }
    if (!ok) ::unlink(hidden.c_str());
    cleanup.Disarm();
    return ok;
}

std::mutex oneWriteAtATime;

}  // namespace

bool ReplaceFile(const std::string& path, std::string_view content, std::string& error) {
    const std::lock_guard<std::mutex> lock(oneWriteAtATime);
    const TLinkTarget target = FollowLinks(path);
    if (target.error) {
        error = Reason("cannot write", path, target.error);
        return false;
    }
    struct stat status {};
    if (target.openFile) {
        // The open file continues after what the program or the shell wrote there.
        const bool regular = ::stat(target.path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
        return WriteInPlace(path, target.path, false, regular, content, error);
    }
    if (::lstat(target.path.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            error = Reason("cannot write", path, errno);
            return false;
        }
        return ReplaceWhole(path, target.path, nullptr, content, error);
    }
    if (!S_ISREG(status.st_mode)) return WriteInPlace(path, target.path, S_ISSOCK(status.st_mode), false, content, error);
    if (!MayWrite(status)) {
        error = "cannot write " + path + ": the file is read-only";
        return false;
    }
    return ReplaceWhole(path, target.path, &status, content, error);
}
