#pragma once
// Replaying a session script (quenlor-cli --script FILE|-): each line is
// carried out on the session, each show prints the state, and a final show
// is printed unless the script ends with one.

#include <cstddef>
#include <string>

#include "cli/cli_context.h"
#include "cli/show_output.h"
#include "design/number_text.h"

// A longer script line is a usage error; reading stops there.
inline constexpr std::size_t kMaxScriptLineBytes = 64 * 1024;

// path "-" is io.in. Returns the exit status: 0, or 2 when the file cannot
// be read or a line is bad (after the output of the lines before it).
int ReplayScript(const std::string& path, const TNumberFormat& format, const TShowOptions& show, TCliContext& io);
