/*
 * Parses argument lists against tables of option syntaxes. ReadCommandLine matches each argument
 * by name or alias, takes its value after "=" or from the next argument, runs the caller's check,
 * and adds the option to given; it stops at the first problem.
 */
#include "cli/command_line.h"

#include "design/quoted_text.h"

namespace {

const TOptionSyntax* Find(std::span<const TOptionSyntax> syntaxes, std::string_view name) {
    for (const TOptionSyntax& syntax : syntaxes)
        if (name == syntax.name || (!syntax.alias.empty() && name == syntax.alias)) return &syntax;
    return nullptr;
}

}  // namespace

const std::string* TGivenOptions::Last(std::string_view name) const {
    // The search runs from the back, so the option added last wins.
    for (auto option = options_.rbegin(); option != options_.rend(); ++option)
        if (option->name == name) return &option->value;
    return nullptr;
}

std::optional<std::string> ReadCommandLine(std::span<const std::string> args, std::span<const TOptionSyntax> known,
                                           std::span<const TOptionSyntax> refused, const TOptionCheck& check,
                                           TGivenOptions& given) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        // "--name=value" carries its value; any other argument is a name.
        std::string_view name = args[i];
        std::optional<std::string> inlineValue;
        // Only arguments that start with "--" are split at the first "=": "--vin-range=9:36" gives
        // the name "--vin-range" and the value "9:36".
        if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = std::string(name.substr(eq + 1));
            name = name.substr(0, eq);
        }
        const TOptionSyntax* syntax = Find(known, name);
        if (!syntax) {
            // A name known only to another subcommand gets its own message instead of "unknown
            // option".
            if (const TOptionSyntax* elsewhere = Find(refused, name))
                return std::string(elsewhere->name) + " does not go with this subcommand";
            return "unknown option " + QuotedText(args[i]);
        }
        // The option is stored under its main name even when it was given by its alias.
        TGivenOption option{syntax->name, {}};
        if (syntax->Flag()) {
            if (inlineValue) return "option " + std::string(syntax->name) + " takes no value";
        } else if (inlineValue) {
            option.value = std::move(*inlineValue);
        } else if (i + 1 < args.size()) {
            // The next argument is taken even if it starts with "--", so "--grid --seed" reads
            // "--seed" as the grid's value.
            option.value = args[++i];
        } else {
            return "option " + std::string(syntax->name) + " needs " + std::string(syntax->needs);
        }
        // Only a syntax marked once is refused when repeated; other options may appear many times.
        if (syntax->once && given.Has(syntax->name)) return std::string(syntax->name) + " given twice";
        // The check runs before Add, so an option it rejects never reaches given.
        if (check)
            if (auto problem = check(option)) return problem;
        given.Add(std::move(option));
    }
    return std::nullopt;
}
