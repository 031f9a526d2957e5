#pragma once
// How `show` prints the view and the design state.

#include <optional>
#include <ostream>
#include <string>

#include "design/session.h"

// One compact JSON object on one line (no trailing newline).
std::string ShowJson(const TDesignSession& session);
// A readable block for a person (ends with a newline).
std::string ShowText(const TDesignSession& session);
struct TShowOptions {
    bool json = false;
    // With a comparator delay, the real circuit's steady state too: the JSON
    // object gains "circuit" after "state", the block a paragraph.
    std::optional<double> delayNs;
};

// What a show prints: the JSON object and a line break, or the block.
void ShowDesign(const TDesignSession& session, const TShowOptions& options, std::ostream& out);
