#pragma once
// Writing a file whole or not at all: the content goes to a new temporary
// file in the same folder, which is flushed to disk and renamed over the
// target, so a failure never leaves a half-written file behind.

#include <string>

// Returns false with a reason for a person ("cannot create ...: Permission denied").
bool WriteWholeFile(const std::string& path, const std::string& content, std::string& error);
