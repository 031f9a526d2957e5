#pragma once
// How a fuzz target reports a finding: the details on stderr, then abort,
// which libFuzzer records as a crash with the input that caused it.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// The text with every byte outside printable ASCII as \xNN, for reports.
inline std::string Escaped(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            out += buffer;
        }
    }
    return out;
}

[[noreturn]] inline void Finding(const std::string& what) {
    std::fprintf(stderr, "\n=== FINDING: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}
