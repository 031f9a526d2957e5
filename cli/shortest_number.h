#pragma once
// Numbers for programs: the shortest text that reads back to the same
// double (std::to_chars), always with "." and no grouping; inf, -inf, nan.

#include <string>

void AppendNumberText(std::string& out, double value);
std::string ShortestNumberText(double value);
