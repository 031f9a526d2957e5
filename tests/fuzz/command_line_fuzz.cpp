// The command line of quenlor-cli in every mode, as the program runs it:
// the fuzz input becomes the arguments and standard input, and the run
// goes from reading the options to its output, in memory. Checked: the
// exit status is 0, 1 or 2; a run that fails writes exactly one line on
// standard error, with no control character in it; a run that succeeds
// writes output and no error; status 1 only when the report file could
// not be written.
//
// Input: the parts between NUL bytes are the arguments, the last part is
// standard input ("analyse\0--json\0" is `quenlor-cli analyse --json`).
// Inputs that would read a file (--script with a name) or run long (big
// grids, many samples or sweep rows, simulations) are passed over; no file
// is written: the report goes to a writer that keeps nothing.
//
// Environment:
//   QUENLOR_FUZZ_PRINT=1   print each command line before running it

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/decimal_range.h"
#include "cli/cli_context.h"
#include "cli/error_line.h"
#include "cli/modes.h"
#include "design/utf8.h"
#include "tests/fuzz/fuzz_report.h"

namespace {

constexpr std::uint64_t kMaxPoints = 4096;        // grid points of an analysis
constexpr std::uint64_t kMaxReportPoints = 1024;  // with --report, which walks the grid again
constexpr std::uint64_t kMaxSamples = 4096;
constexpr std::size_t kMaxSweepRows = 256;

std::vector<std::string> Parts(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) parts.emplace_back();
        else parts.back() += static_cast<char>(data[i]);
    }
    return parts;
}

std::uint64_t WholeOr(const std::string* text, std::uint64_t otherwise) {
    if (!text) return otherwise;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text->c_str(), &end, 10);
    return end != text->c_str() && *end == '\0' && text->front() != '-' ? value : otherwise;
}

// Whether the command line is one the harness runs: no file to read, a
// bounded amount of work. It reads the arguments as the program does.
bool Runnable(const std::vector<std::string>& args) {
    const TArgumentsRead read = ReadArguments(args);
    if (read.problem) return true;  // a usage error, at once
    const TGivenOptions& given = read.given;
    if (const std::string* script = given.Last("--script"); script && *script != "-") return false;
    if (read.mode.name == "sweep") {
        const std::string *from = given.Last("--from"), *to = given.Last("--to"), *step = given.Last("--step");
        TDecimalRange range;
        return !(from && to && step && !range.Set(*from, *to, *step) && range.Count() > kMaxSweepRows);
    }
    // A simulation runs the circuit in ngspice for a tenth of a second or more.
    if (read.mode.name == "simulate") return false;
    if (read.mode.name == "analyse" || read.mode.name == "suggest") {
        // Every quantity that an option names may be varied; --vsense-tol varies two.
        std::uint64_t points = 1;
        const std::uint64_t grid = WholeOr(given.Last("--grid"), 5);
        for (const char* option : {"--vin-range", "--vled-range", "--vf-range", "--rsense-tol", "--l-tol", "--vsense-tol",
                                   "--vsense-tol"}) {
            if (!given.Has(option)) continue;
            points = grid > kMaxPoints ? kMaxPoints + 1 : points * grid;
            if (points > kMaxPoints) return false;
        }
        if (given.Has("--report") && points > kMaxReportPoints) return false;
        return WholeOr(given.Last("--samples"), 0) <= kMaxSamples;
    }
    return true;
}

std::string CommandLine(const std::vector<std::string>& args, const std::string& input) {
    std::string text = "quenlor-cli";
    for (const std::string& arg : args) text += " [" + Escaped(arg) + "]";
    return text + "\nstandard input: [" + Escaped(input) + "]";
}

// One line, no control character, and bounded: escapes take at most six
// characters for one, and the prefix and suffix around a message are short.
bool IsOneCleanLine(const std::string& text) {
    if (text.empty() || text.back() != '\n' || !IsValidUtf8(text)) return false;
    if (CodePointCount(text) > 6 * kErrorLineMaxChars + 100) return false;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool print = std::getenv("QUENLOR_FUZZ_PRINT") != nullptr;
    std::vector<std::string> args = Parts(data, size);
    const std::string input = std::move(args.back());
    args.pop_back();
    if (!Runnable(args)) return -1;
    if (print) std::fprintf(stderr, "--- %s\n", CommandLine(args, input).c_str());

    std::istringstream in(input);
    std::ostringstream out, err;
    bool reportFailed = false;
    // A report path of "fail" stands for a file that cannot be written.
    const TFileWriter keepNothing = [&reportFailed](const std::string& path, const std::string&, std::string& error) {
        reportFailed = path == "fail";
        if (reportFailed) error = "cannot write fail: Permission denied";
        return !reportFailed;
    };
    TCliContext io{in, out, err, keepNothing};
    const int status = RunCommandLine(args, io);

    const std::string what = CommandLine(args, input);
    if (status < 0 || status > 2) Finding("exit status " + std::to_string(status) + " of " + what);
    if ((status == 1) != reportFailed) Finding("exit status " + std::to_string(status) + " of " + what);
    if (status == 0 && (!err.str().empty() || out.str().empty()))
        Finding("a run that succeeds writes output and no error: " + what + "\nerror: [" + Escaped(err.str()) + "]");
    if (status != 0 && !IsOneCleanLine(err.str()))
        Finding("not one clean error line: [" + Escaped(err.str()) + "] from " + what);
    return 0;
}
