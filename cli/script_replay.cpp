/*
 * Replays a session script line by line on a fresh design session. It prints the state at each
 * show, and once more at the end unless the last command was a show. A failure to open or read the
 * file, a line that is too long or a bad line stops the replay with status 2, after what was
 * already printed.
 */
#include "cli/script_replay.h"

#include <fstream>
#include <variant>

#include "cli/bounded_line.h"
#include "cli/show_output.h"
#include "design/quoted_text.h"
#include "design/session_script.h"

namespace {

constexpr int kUsageError = 2;

}  // namespace

int ReplayScript(const std::string& path, const TNumberFormat& format, const TShowOptions& show, TCliContext& io) {
    std::ifstream file;
    const bool fromStandardInput = path == "-";
    if (!fromStandardInput) {
        // Binary mode passes line endings to the line reader unchanged.
        file.open(path, std::ios::binary);
        if (!file) {
            io.Error("cannot open script file " + QuotedText(path));
            return kUsageError;
        }
    }
    std::istream& in = fromStandardInput ? io.in : file;

    TDesignSession session(format);
    bool lastWasShow = false;
    std::string line;
    // number counts every line, blank and comment lines too, so errors name the line as it stands
    // in the file.
    for (long number = 1;; ++number) {
        const TLineRead read = ReadBoundedLine(in, line, kMaxScriptLineBytes);
        if (read == TLineRead::End) break;
        if (read == TLineRead::Failed) {
            io.Error("cannot read script file " + QuotedText(path));
            return kUsageError;
        }
        if (read == TLineRead::TooLong) {
            io.Error("script line " + std::to_string(number) + ": longer than the 65,536 bytes a line may have");
            return kUsageError;
        }
        const TScriptLine parsed = ParseScriptLine(line);
        if (const auto* error = std::get_if<TScriptError>(&parsed)) {
            io.Error("script line " + std::to_string(number) + ": " + error->message);
            return kUsageError;
        }
        const auto* command = std::get_if<TScriptCommand>(&parsed);
        // Blank and comment lines give neither an error nor a command. They are skipped and leave
        // lastWasShow as it was.
        if (!command) continue;
        if (command->verb == TScriptVerb::Show) ShowDesign(session, show, io.out);
        else Perform(session, *command);
        lastWasShow = command->verb == TScriptVerb::Show;
    }
    if (!lastWasShow) ShowDesign(session, show, io.out);
    return 0;
}
