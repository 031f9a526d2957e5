#include "cli/command_line.h"

#include "design/quoted_text.h"

namespace {

const TOptionSpec* Find(std::span<const TOptionSpec> specs, std::string_view name) {
    for (const TOptionSpec& spec : specs)
        if (name == spec.name || (!spec.alias.empty() && name == spec.alias)) return &spec;
    return nullptr;
}

}  // namespace

const std::string* TGivenOptions::Last(std::string_view name) const {
    for (auto option = options_.rbegin(); option != options_.rend(); ++option)
        if (option->name == name) return &option->value;
    return nullptr;
}

std::optional<std::string> ReadCommandLine(std::span<const std::string> args, std::span<const TOptionSpec> known,
                                           std::span<const TOptionSpec> refused, const TOptionCheck& check,
                                           TGivenOptions& given) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        // "--name=value" carries its value; any other argument is a name.
        std::string_view name = args[i];
        std::optional<std::string> inlineValue;
        if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = std::string(name.substr(eq + 1));
            name = name.substr(0, eq);
        }
        const TOptionSpec* spec = Find(known, name);
        if (!spec) {
            if (const TOptionSpec* elsewhere = Find(refused, name))
                return std::string(elsewhere->name) + " does not go with this subcommand";
            return "unknown option " + QuotedText(args[i]);
        }
        TGivenOption option{spec->name, {}};
        if (spec->Flag()) {
            if (inlineValue) return "option " + std::string(spec->name) + " takes no value";
        } else if (inlineValue) {
            option.value = std::move(*inlineValue);
        } else if (i + 1 < args.size()) {
            option.value = args[++i];
        } else {
            return "option " + std::string(spec->name) + " needs " + std::string(spec->needs);
        }
        if (spec->once && given.Has(spec->name)) return std::string(spec->name) + " given twice";
        if (check)
            if (auto problem = check(option)) return problem;
        given.Add(std::move(option));
    }
    return std::nullopt;
}
