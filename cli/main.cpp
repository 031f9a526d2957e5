// quenlor-cli: the design calculator without a window.

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "cli/analyse.h"
#include "cli/netlist.h"
#include "cli/simulate.h"
#include "analysis/design_input.h"
#include "cli/options.h"
#include "design/session.h"
#include "design/session_script.h"
#include "cli/show_output.h"
#include "cli/suggest.h"
#include "cli/sweep.h"

namespace {

// Exit status for bad options, a script that cannot be opened or read, and a bad script line.
constexpr int kUsageError = 2;

void Show(const TDesignSession& session, bool json) {
    // The JSON form gets a line break added here; the text form is printed exactly as ShowText
    // returns it.
    if (json) std::cout << ShowJson(session) << '\n';
    else std::cout << ShowText(session);
}

int RunScript(const TCliOptions& o) {
    std::ifstream file;
    // A script path of "-" reads the script from standard input.
    const bool fromStdin = *o.scriptPath == "-";
    if (!fromStdin) {
        file.open(*o.scriptPath, std::ios::binary);
        if (!file) {
            std::cerr << "cannot open script file '" << *o.scriptPath << "'\n";
            return kUsageError;
        }
    }
    std::istream& in = fromStdin ? std::cin : file;

    TDesignSession session(o.design.format);
    bool lastWasShow = false;
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        const TScriptLine parsed = ParseScriptLine(line);
        if (const auto* error = std::get_if<TScriptError>(&parsed)) {
            // Flushes the shows printed so far, so they come out before the error when both
            // streams go to one terminal.
            std::cout.flush();
            std::cerr << "script line " << number << ": " << error->message << '\n';
            return kUsageError;
        }
        const auto* command = std::get_if<TScriptCommand>(&parsed);
        // Lines that parse to neither an error nor a command, such as empty lines and comments,
        // are skipped but still counted.
        if (!command) continue;
        if (command->verb == TScriptVerb::Show) Show(session, o.json);
        else Perform(session, *command);
        lastWasShow = command->verb == TScriptVerb::Show;
    }
    // bad() reports a read failure. Reaching the end of the file only sets eof and fail, and is
    // not an error.
    if (in.bad()) {
        std::cerr << "cannot read script file '" << *o.scriptPath << "'\n";
        return kUsageError;
    }
    // A script that ends without show, including an empty script, still prints the final state
    // once.
    if (!lastWasShow) Show(session, o.json);
    return 0;
}

int RunDesign(const TCliOptions& o) {
    Show(EnterDesign(o.design), o.json);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A subcommand must be the first argument; its name is dropped and the remaining arguments go
    // to its runner.
    if (argc > 1 && std::string(argv[1]) == "sweep") return RunSweep(std::vector<std::string>(argv + 2, argv + argc));
    if (argc > 1 && std::string(argv[1]) == "suggest")
        return RunSuggest(std::vector<std::string>(argv + 2, argv + argc));
    if (argc > 1 && std::string(argv[1]) == "analyse")
        return RunAnalyse(std::vector<std::string>(argv + 2, argv + argc));
    if (argc > 1 && std::string(argv[1]) == "netlist")
        return RunNetlist(std::vector<std::string>(argv + 2, argv + argc));
    if (argc > 1 && std::string(argv[1]) == "simulate")
        return RunSimulate(std::vector<std::string>(argv + 2, argv + argc));
    const TOptionsResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "quenlor-cli: " << parsed.error << " (see --help)\n";
        return kUsageError;
    }
    const TCliOptions& o = parsed.options;
    // Once the options parse, --help wins over everything else.
    if (o.help) {
        std::cout << kUsage;
        return 0;
    }
    return o.scriptPath ? RunScript(o) : RunDesign(o);
}
