#include "files/link_target.h"

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

namespace {

// As many links as the kernel follows in one name.
constexpr int kMaxLinks = 40;

bool InProcessTable(const std::string& folder) {
    struct statfs fs {};
    return ::statfs(folder.c_str(), &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

// The text of a link; empty with errno on failure.
std::string LinkText(const std::string& link) {
    std::vector<char> buffer(PATH_MAX);
    for (;;) {
        const ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
        if (length < 0) return {};
        if (static_cast<std::size_t>(length) < buffer.size()) return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

TLinkTarget FollowLinks(const std::string& path) {
    std::string at = path;
    for (int followed = 0; followed <= kMaxLinks; ++followed) {
        struct stat status {};
        // A name that is missing or not a link ends the chain; the caller looks at it.
        if (::lstat(at.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return {at};
        if (InProcessTable(FolderOf(at))) return {at, true};
        const std::string text = LinkText(at);
        if (text.empty()) return {at, false, errno ? errno : ENOENT};
        at = text.front() == '/' ? text : FolderOf(at) + "/" + text;
    }
    return {at, false, ELOOP};
}
