#pragma once
// Turns fuzz input into a session script: the lines of the headless
// command's script syntax, so that every finding can be replayed with
// `quenlor-cli --script`.
//
// An input whose first line is "#script" is a script already (seed
// corpora and regressions keep hostile sessions readable that way); the
// line may name the decimal separator after a space ("#script ,"). Any
// other input is decoded byte by byte into actions with extreme values.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "design/number_text.h"

struct TSessionInput {
    TNumberFormat format;
    std::vector<std::string> lines;
};

TSessionInput DecodeSessionInput(const std::uint8_t* data, std::size_t size);

// The input as a script file for the fuzz target and for `quenlor-cli
// --script` (with the separators given as options), up to line upTo.
std::string ScriptText(const TSessionInput& input, std::size_t upTo);
