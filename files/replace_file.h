#pragma once
// Writing a file the user asked for, as careful command-line tools do.
//
// - A regular file, or a name that does not exist yet, is replaced whole or
//   not at all: the content goes to a new hidden file (.quenlor-*) in the
//   same folder, is flushed to disk and renamed over the name. The replaced
//   file keeps its permission bits, and its owner and group where the
//   process may set them; a new file gets 0666 less the umask. A file with
//   several hard links is then a file of its own under this name.
// - An existing regular file that the user may not write (by the write bit
//   for owner, group or others that applies; for root by any write bit) is
//   refused and left as it is.
// - A symbolic link is followed to the file it names, which is replaced in
//   its own folder; the link stays. A link of the process table
//   (/dev/stdout, /dev/fd/N) names a file that is already open: it is
//   written through, after what is there.
// - Anything else that exists (a device, a FIFO, a socket) is written in
//   place, never replaced or removed. A reader that went away is an error,
//   not the end of the program.
// - SIGINT, SIGTERM or SIGHUP while writing, where its default action
//   would end the program, first remove the hidden file.
// One write at a time in the process; callers on several threads wait.

#include <string>
#include <string_view>

// Returns false with one line for a person, e.g. "cannot write
// /tmp/report.md: the file is read-only"; a refused or failed regular file
// is then untouched.
bool ReplaceFile(const std::string& path, std::string_view content, std::string& error);
