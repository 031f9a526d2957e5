#pragma once
// How `show` prints the view and the design state.

#include <string>

#include "session.h"

// One compact JSON object on one line (no trailing newline).
std::string ShowJson(const TDesignSession& session);
// A readable block for a person (ends with a newline).
std::string ShowText(const TDesignSession& session);

// JSON helpers shared by the other outputs of the command.
std::string JsonString(std::string_view text);
// The shortest text that reads back to the same double; non-finite
// values as the strings "inf", "-inf" and "nan".
std::string JsonNumber(double value);
