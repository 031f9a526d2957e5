#pragma once
// Where a write to a name lands: the name itself or, for a symbolic link,
// the name at the end of its chain (a relative link read from the link's
// folder). A link in the process table (/proc/self/fd/1, which
// /dev/stdout and /dev/fd/1 lead to) names an open file, not a path, and
// ends the chain.

#include <string>

struct TLinkTarget {
    std::string path;
    bool openFile = false;  // path is a link of the process table
    int error = 0;          // errno where the chain cannot be followed (ELOOP, EACCES)
};

TLinkTarget FollowLinks(const std::string& path);

// The folder part of a name: "." for a bare name, "/" for one at the root.
std::string FolderOf(const std::string& path);
