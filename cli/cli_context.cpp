#include "cli/cli_context.h"

#include <ostream>

#include "cli/error_line.h"

// Flushing out first puts the error after everything already written to out when both streams
// share a terminal.
void TCliContext::Error(std::string_view message) {
    out.flush();
    err << OneLine(message) << '\n' << std::flush;
}
