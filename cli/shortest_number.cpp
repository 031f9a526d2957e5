/*
 * Writes a double as the shortest text that reads back to it, appended to a string or returned as
 * a new one, with nan, inf and -inf spelled out by hand.
 */
#include "cli/shortest_number.h"

#include <charconv>
#include <cmath>

void AppendNumberText(std::string& out, double value) {
    if (std::isnan(value)) out += "nan";
    else if (std::isinf(value)) out += value > 0 ? "inf" : "-inf";
    else {
        // The longest shortest form of a double, such as -1.2345678901234567e-308, is 24
        // characters, so 32 bytes always hold it.
        char buffer[32];
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    }
}

std::string ShortestNumberText(double value) {
    std::string text;
    AppendNumberText(text, value);
    return text;
}
