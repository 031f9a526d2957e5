// quenlor-cli: the design calculator without a window.

#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_context.h"
#include "cli/modes.h"
#include "cli/standard_output.h"
#include "files/replace_file.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // All output goes through one checked buffer, std::cout's too.
    TDescriptorOutput output(STDOUT_FILENO);
    std::ostream out(&output);
    std::streambuf* const coutBuffer = std::cout.rdbuf(&output);

    TCliContext io{std::cin, out, std::cerr, ReplaceFile};
    int status = RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), io);
    status = FinishStandardOutput(output, std::cerr, status);
    std::cout.rdbuf(coutBuffer);
    return status;
}
