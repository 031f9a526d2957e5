// Writing the files the user asks for: regular files replaced whole with
// their bits, links followed, read-only files refused, devices, FIFOs and
// sockets written in place, and no hidden file left by a signal.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "files/replace_file.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder, removed afterwards.
class TFolder {
public:
    TFolder() {
        std::string pattern = (fs::temp_directory_path() / "quenlor-files-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TFolder() { fs::remove_all(path_); }
    fs::path operator/(const std::string& name) const { return path_ / name; }
    // Everything in the folder and its subfolders, links not followed.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(path_))
            names.push_back(entry.path().lexically_relative(path_).string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    fs::path path_;
};

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

void Write(const fs::path& path, const std::string& content, mode_t mode) {
    std::ofstream(path, std::ios::binary) << content;
    ::chmod(path.c_str(), mode);
}

struct stat StatusOf(const fs::path& path) {
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status;
}

mode_t BitsOf(const fs::path& path) { return StatusOf(path).st_mode & 07777; }

bool Replace(const fs::path& path, const std::string& content, std::string* error = nullptr) {
    std::string reason;
    const bool ok = ReplaceFile(path.string(), content, reason);
    if (error) *error = reason;
    return ok;
}

TEST(ReplaceFile, NewFileTakesTheUmask) {
    for (mode_t mask : {022, 027, 077}) {
        TFolder folder;
        const mode_t before = ::umask(mask);
        const bool ok = Replace(folder / "report.md", "new");
        ::umask(before);
        ASSERT_TRUE(ok);
        EXPECT_EQ(Read(folder / "report.md"), "new");
        EXPECT_EQ(BitsOf(folder / "report.md"), 0666 & ~mask) << std::oct << mask;
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"report.md"});
    }
}

// A private file stays private; as root the owner and group stay too.
TEST(ReplaceFile, ReplacedFileKeepsItsBitsAndOwners) {
    for (mode_t mode : {0600, 0640, 0755}) {
        TFolder folder;
        const fs::path file = folder / "report.md";
        Write(file, std::string(100000, 'x'), mode);
        const bool root = ::geteuid() == 0;
        if (root) {
            ASSERT_EQ(::chown(file.c_str(), 4242, 4343), 0);
        }
        ASSERT_TRUE(Replace(file, "new"));
        EXPECT_EQ(Read(file), "new");
        EXPECT_EQ(BitsOf(file), mode) << std::oct << mode;
        if (root) {
            EXPECT_EQ(StatusOf(file).st_uid, 4242u);
            EXPECT_EQ(StatusOf(file).st_gid, 4343u);
        }
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"report.md"});
    }
}

// The write bit that applies to the user decides: the owner's for the
// owner, any for root, who may write anything but a file with none.
TEST(ReplaceFile, RefusesAFileTheUserMayNotWrite) {
    struct Case {
        mode_t mode;
        bool refusedForRoot;
    };
    for (const Case c : {Case{0444, true}, Case{0464, false}, Case{0446, false}}) {
        TFolder folder;
        const fs::path file = folder / "report.md";
        Write(file, "old", c.mode);
        const bool refused = ::geteuid() == 0 ? c.refusedForRoot : true;
        std::string error;
        EXPECT_EQ(Replace(file, "new", &error), !refused) << std::oct << c.mode;
        if (refused) {
            EXPECT_EQ(error, "cannot write " + file.string() + ": the file is read-only");
            EXPECT_EQ(Read(file), "old");
        } else {
            EXPECT_EQ(Read(file), "new");
        }
        EXPECT_EQ(BitsOf(file), c.mode);
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"report.md"});
    }
}

// A chain of relative links across folders: the file at its end is
// replaced in its own folder and every link stays; a link to a name that
// does not exist yet makes the file there.
TEST(ReplaceFile, FollowsLinksAndKeepsThem) {
    TFolder folder;
    fs::create_directory(folder / "a");
    fs::create_directory(folder / "b");
    Write(folder / "b/real.md", "old", 0600);
    fs::create_symlink("real.md", folder / "b/link");
    fs::create_symlink("../b/link", folder / "a/link");
    fs::create_symlink("../b/new.md", folder / "a/dangling");

    ASSERT_TRUE(Replace(folder / "a/link", "new"));
    EXPECT_EQ(Read(folder / "b/real.md"), "new");
    EXPECT_EQ(BitsOf(folder / "b/real.md"), 0600u);
    EXPECT_EQ(fs::read_symlink(folder / "a/link"), "../b/link");
    EXPECT_EQ(fs::read_symlink(folder / "b/link"), "real.md");

    ASSERT_TRUE(Replace(folder / "a/dangling", "made"));
    EXPECT_EQ(Read(folder / "b/new.md"), "made");
    EXPECT_TRUE(fs::is_symlink(folder / "a/dangling"));
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"a", "a/dangling", "a/link", "b", "b/link", "b/new.md", "b/real.md"}));
}

TEST(ReplaceFile, FailuresNameTheFileAndLeaveNothing) {
    TFolder folder;
    fs::create_directory(folder / "folder");
    fs::create_symlink("loop2", folder / "loop1");
    fs::create_symlink("loop1", folder / "loop2");
    const std::vector<std::string> before = folder.Entries();
    struct Case {
        fs::path target;
        const char* reason;
    };
    for (const Case& c : {Case{folder / "folder", "Is a directory"}, Case{folder / "missing/report.md", "No such file or directory"},
                          Case{folder / "loop1", "Too many levels of symbolic links"}}) {
        std::string error;
        EXPECT_FALSE(Replace(c.target, "new", &error));
        EXPECT_EQ(error.rfind("cannot ", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
        EXPECT_EQ(folder.Entries(), before);
    }
}

TEST(ReplaceFile, DevicesAreWrittenInPlace) {
    struct Case {
        const char* device;
        bool written;
    };
    for (const Case& c : {Case{"/dev/null", true}, Case{"/dev/full", false}}) {
        if (!fs::is_character_file(c.device)) continue;
        std::string error;
        EXPECT_EQ(Replace(c.device, std::string(100000, 'x'), &error), c.written) << c.device;
        if (!c.written) {
            EXPECT_EQ(error, std::string("cannot write ") + c.device + ": No space left on device");
        }
        EXPECT_TRUE(fs::is_character_file(c.device));
    }
}

// A device node of the user's own (root only, as mknod needs it).
TEST(ReplaceFile, PrivateDeviceNodeStays) {
    TFolder folder;
    const fs::path node = folder / "null";
    if (::geteuid() != 0 || ::mknod(node.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        GTEST_SKIP() << "making a device node needs root";
    ASSERT_TRUE(Replace(node, "report"));
    EXPECT_TRUE(S_ISCHR(StatusOf(node).st_mode));
    EXPECT_EQ(StatusOf(node).st_rdev, makedev(1, 3));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"null"});
}

// A FIFO read by another program gets the whole content and stays a FIFO.
TEST(ReplaceFile, FifoIsWrittenForItsReader) {
    TFolder folder;
    const fs::path fifo = folder / "pipe", copy = folder / "copy";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const pid_t reader = ::fork();
    if (reader == 0) {
        const int in = ::open(fifo.c_str(), O_RDONLY), out = ::open(copy.c_str(), O_WRONLY | O_CREAT, 0600);
        char buffer[4096];
        for (ssize_t n; (n = ::read(in, buffer, sizeof buffer)) > 0;)
            if (::write(out, buffer, n) != n) ::_exit(1);
        ::_exit(0);
    }
    std::string content;
    for (int k = 0; k < 50000; ++k) content += std::to_string(k) + '\n';  // beyond the pipe's buffer
    EXPECT_TRUE(Replace(fifo, content));
    int status = 0;
    ::waitpid(reader, &status, 0);
    EXPECT_EQ(Read(copy), content);
    EXPECT_TRUE(S_ISFIFO(StatusOf(fifo).st_mode));
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"copy", "pipe"}));
}

// A reader that goes away is an error, not the end of the program.
TEST(ReplaceFile, ReaderGoneIsAnError) {
    TFolder folder;
    const fs::path fifo = folder / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const pid_t reader = ::fork();
    if (reader == 0) {
        ::close(::open(fifo.c_str(), O_RDONLY));
        ::_exit(0);
    }
    std::string error;
    EXPECT_FALSE(Replace(fifo, std::string(1 << 20, 'x'), &error));
    EXPECT_EQ(error, "cannot write " + fifo.string() + ": Broken pipe");
    ::waitpid(reader, nullptr, 0);
    sigset_t pending;
    ::sigpending(&pending);
    EXPECT_FALSE(sigismember(&pending, SIGPIPE));
    EXPECT_TRUE(S_ISFIFO(StatusOf(fifo).st_mode));
}

TEST(ReplaceFile, SocketIsWrittenInPlace) {
    TFolder folder;
    const fs::path path = folder / "socket";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(server, 1), 0);
    std::string received;
    std::thread accept([&] {
        const int client = ::accept(server, nullptr, nullptr);
        char buffer[4096];
        for (ssize_t n; (n = ::read(client, buffer, sizeof buffer)) > 0;) received.append(buffer, n);
        ::close(client);
    });
    const std::string content(300000, 'y');
    EXPECT_TRUE(Replace(path, content));
    accept.join();
    ::close(server);
    EXPECT_EQ(received, content);
    EXPECT_TRUE(S_ISSOCK(StatusOf(path).st_mode));
}

// /dev/fd/N and /dev/stdout name a file that is already open: the content
// follows what was written there, in the same file.
TEST(ReplaceFile, OpenFileIsWrittenThrough) {
    TFolder folder;
    const fs::path file = folder / "out.txt";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_EQ(::write(fd, "before\n", 7), 7);
    const ino_t inode = StatusOf(file).st_ino;
    EXPECT_TRUE(Replace("/dev/fd/" + std::to_string(fd), "report\n"));
    ::close(fd);
    EXPECT_EQ(Read(file), "before\nreport\n");
    EXPECT_EQ(StatusOf(file).st_ino, inode);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"out.txt"});
}

void CountHandler(int) {}

// The program's own handlers and ignored signals are left as they were.
TEST(ReplaceFile, LeavesTheSignalActionsAsTheyWere) {
    TFolder folder;
    struct sigaction own {}, ignore {}, earlier[3];
    own.sa_handler = CountHandler;
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGTERM, &own, &earlier[0]);
    ::sigaction(SIGHUP, &ignore, &earlier[1]);
    ::sigaction(SIGINT, nullptr, &earlier[2]);
    ASSERT_TRUE(Replace(folder / "report.md", "new"));
    struct sigaction now[3];
    ::sigaction(SIGTERM, &earlier[0], &now[0]);
    ::sigaction(SIGHUP, &earlier[1], &now[1]);
    ::sigaction(SIGINT, nullptr, &now[2]);
    EXPECT_EQ(now[0].sa_handler, &CountHandler);
    EXPECT_EQ(now[1].sa_handler, SIG_IGN);
    EXPECT_EQ(now[2].sa_handler, earlier[2].sa_handler);
}

// A program ended by SIGINT or SIGTERM while it replaces a file over and
// over leaves the file whole (one content or the other) and no hidden file.
TEST(ReplaceFile, SignalWhileWritingLeavesNoHiddenFile) {
    const std::string first(8 << 20, 'a'), second(8 << 20, 'b');
    for (int signal : {SIGINT, SIGTERM}) {
        for (int delayMs : {0, 3, 11, 29}) {
            TFolder folder;
            const fs::path target = folder / "report.md";
            const pid_t writer = ::fork();
            if (writer == 0) {
                // As a program started from a terminal has them, whatever this test inherited.
                ::signal(SIGINT, SIG_DFL);
                ::signal(SIGTERM, SIG_DFL);
                for (long k = 0;; ++k) Replace(target, k % 2 ? second : first);
            }
            while (!fs::exists(target)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            ::kill(writer, signal);
            int status = 0;
            ::waitpid(writer, &status, 0);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
            EXPECT_EQ(folder.Entries(), std::vector<std::string>{"report.md"}) << "signal " << signal << ", " << delayMs << " ms";
            const std::string content = Read(target);
            EXPECT_TRUE(content == first || content == second) << content.size() << " bytes";
        }
    }
}

}  // namespace
