#pragma once
// `quenlor` with arguments: --help, --version, or --report FILE.pdf, which
// writes the design report as a PDF without opening a window. The report
// takes the design, analysis and margin options of `quenlor-cli analyse`
// and --title, enters and analyses the design as that command does, and
// works on a machine without a display (it starts Qt on its offscreen
// platform).

#include <string>
#include <vector>

extern const char* const kProgramUsage;

// args: those after the program's name, at least one; argv0 for Qt.
// Returns the exit status: 0, 1 when a file or standard output cannot be
// written, 2 on a usage error (one line on standard error each).
int RunProgramCommandLine(const std::vector<std::string>& args, char* argv0);
