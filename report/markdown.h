#pragma once
// The report as CommonMark with pipe tables: the circuit and the plots
// as their words, highlighted rows marked "**!**", the command line as a
// code block.

#include <string>

#include "report/report.h"

std::string MarkdownOf(const TReport& report);
