#pragma once
// Turns fuzz input into a session script: the lines of the headless
// command's script syntax, so that every finding can be replayed with
// `quenlor-cli --script`.
//
// An input that starts with "#script\n" is a script already (seed
// corpora and regressions keep hostile sessions readable that way); any
// other input is decoded byte by byte into actions with extreme values.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "number_text.h"

struct TSessionInput {
    TNumberFormat format;
    std::vector<std::string> lines;
};

TSessionInput DecodeSessionInput(const std::uint8_t* data, std::size_t size);
