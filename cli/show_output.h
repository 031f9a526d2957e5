#pragma once
// How `show` prints the view and the design state.

#include <ostream>
#include <string>

#include "design/session.h"

// One compact JSON object on one line (no trailing newline).
std::string ShowJson(const TDesignSession& session);
// A readable block for a person (ends with a newline).
std::string ShowText(const TDesignSession& session);
// What a show prints: the JSON object and a line break, or the block.
void ShowDesign(const TDesignSession& session, bool json, std::ostream& out);
