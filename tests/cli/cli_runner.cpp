/*
 * Runs the built quenlor-cli through the shell with popen: each argument is single-quoted, stdout
 * is read from the pipe, and stderr is redirected to a temporary file that is read after the
 * process ends and then removed. Lines splits captured text at newlines.
 */
#include "tests/cli/cli_runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Quotes text for the shell; an embedded quote becomes '\'' (close, escaped quote, reopen), e.g.
// it's gives 'it'\''s'.
std::string ShellQuoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

TCliRun RunCli(const std::vector<std::string>& args) {
    char errPath[] = "/tmp/quenlor_cli_tools_err_XXXXXX";
    // mkstemp creates the file and fills in XXXXXX; only the name is needed, so the descriptor is
    // closed and the shell redirect reopens the file.
    const int errFile = mkstemp(errPath);
    if (errFile >= 0) close(errFile);
    std::string command = ShellQuoted(QUENLOR_CLI_PATH);
    for (const std::string& arg : args) {
        command += ' ';
        command += ShellQuoted(arg);
    }
    command += " 2>";
    command += ShellQuoted(errPath);

    TCliRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[65536];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
        const int status = pclose(pipe);
        // An exit by signal, or no exit status at all, leaves -1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream err(errPath, std::ios::binary);
    std::stringstream text;
    text << err.rdbuf();
    run.err = text.str();
    std::remove(errPath);
    return run;
}

// A text without a final newline still gives its last line; "a\n" gives one line and empty text
// gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}
