#include "cli/circuit_options.h"

#include "design/number_text.h"

std::optional<double> ReadDelay(const TSubcommandArgs& parsed, std::string& error) {
    const auto given = parsed.values.find("--delay");
    if (given == parsed.values.end()) return 0.0;
    const TParsedNumber number = ParseNumber(given->second, ".");
    if (!number.ok || !(number.value >= 0 && number.value <= kLargestDelay_ns)) {
        error = "--delay '" + given->second + "' is not a number of ns from 0 to 10000";
        return std::nullopt;
    }
    return number.value;
}

TDesignState EnteredState(const TCliOptions& options) {
    return ComputedState(options.design, EnterDesign(options.design));
}
