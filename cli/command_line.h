#pragma once
// Reading a command line against the options it may hold: "--name value",
// "--name=value" and flags, each option as it comes, the first problem
// (in the order of the arguments) reported.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/option_syntax.h"

struct TGivenOption {
    std::string_view name;  // the option's name as its syntax names it
    std::string value;      // empty for a flag
};

// The options of a command line in the order given; a repeated option is
// there each time it was given.
class TGivenOptions {
public:
    const std::vector<TGivenOption>& All() const { return options_; }
    bool Has(std::string_view name) const { return Last(name) != nullptr; }
    // The value of the last of them (the last wins), or nullptr.
    const std::string* Last(std::string_view name) const;

    void Add(TGivenOption option) { options_.push_back(std::move(option)); }

private:
    std::vector<TGivenOption> options_;
};

// Checks the value of an option as it is read: a problem, or nullopt.
using TOptionCheck = std::function<std::optional<std::string>(const TGivenOption&)>;

// Reads args into given. known are the options of this command line;
// refused those known elsewhere ("--script does not go with this
// subcommand"). Returns the first problem: an unknown or refused option, a
// value missing or given to a flag, an option given twice that goes once,
// or what check says of a value.
std::optional<std::string> ReadCommandLine(std::span<const std::string> args, std::span<const TOptionSyntax> known,
                                           std::span<const TOptionSyntax> refused, const TOptionCheck& check,
                                           TGivenOptions& given);
