/*
 * Splits a subcommand's arguments into its own valued options, its own flags and everything else.
 * Everything else is passed, in order, to the common option parser of the design-options mode. A
 * common option that takes a value carries its next argument along, so a value like "--csv" after
 * "--vled" is not mistaken for a flag of the subcommand. A --script is refused afterwards.
 */
#include "cli/subcommand_args.h"

#include <iostream>

namespace {

// Options of the design-options mode that take the next argument as value.
bool TakesValue(const std::string& name) {
    // Besides these, every design option from kDesignOptions takes a value.
    static const std::set<std::string> kValued{"--decimal-separator", "--thousands-separator", "--script", "--device"};
    if (kValued.count(name)) return true;
    for (const TDesignOption& option : kDesignOptions)
        if (name == "--" + std::string(option.option)) return true;
    return false;
}

}  // namespace

int UsageError(const std::string& subcommand, const std::string& message) {
    std::cerr << "quenlor-cli " << subcommand << ": " << message << " (see quenlor-cli " << subcommand << " --help)\n";
    return 2;
}

TSubcommandArgs ParseSubcommandArgs(const std::vector<std::string>& args, const std::set<std::string>& ownValued,
                                    const std::set<std::string>& ownFlags) {
    TSubcommandArgs result;
    std::vector<std::string> common;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        // The name is matched after SplitInlineValue, while common receives args[i] as written, so
        // "--delay=5" keeps its inline value for the common parser.
        const std::optional<std::string> inlineValue = SplitInlineValue(name);
        if (ownValued.count(name)) {
            // An own valued option as the last argument, with no "=value", has nothing to take.
            if (!inlineValue && i + 1 >= args.size()) {
                result.error = "option " + name + " needs a value";
                return result;
            }
            // The next argument is taken as the value whatever it looks like; a repeated option
            // keeps the last value.
            result.values[name] = inlineValue ? *inlineValue : args[++i];
        } else if (ownFlags.count(name)) {
            if (inlineValue) {
                result.error = "option " + name + " takes no value";
                return result;
            }
            result.flags.insert(name);
        } else {
            common.push_back(args[i]);
            // "--vled 12" passes on both words together. An inline value or a missing next
            // argument is left for ParseOptions to judge.
            if (!inlineValue && TakesValue(name) && i + 1 < args.size()) common.push_back(args[++i]);
        }
    }
    TOptionsResult parsed = ParseOptions(common);
    result.options = std::move(parsed.options);
    result.error = std::move(parsed.error);
    // The common parser accepts --script, but subcommands refuse it, and only when parsing found
    // no earlier error.
    if (result.error.empty() && result.options.scriptPath) result.error = "--script does not go with this subcommand";
    return result;
}
