/*
 * Turns the design options of a command line into a TDesignInput and back. ReadDesignOption is
 * called once per given option and picks its reader by name: --device goes through DeviceByName,
 * the two separators go through ReadSeparator into input.format, and the six field options go
 * through FieldOption and ReadFieldText into input.values, at the same index as in kDesignOptions.
 * DesignArguments writes an input back out as arguments that read to the same input.
 */
#include "cli/design_options.h"

#include <array>

#include "cli/separator_check.h"
#include "design/design_state.h"
#include "design/entry_rules.h"
#include "design/quoted_text.h"
#include "design/session_script.h"
#include "design/utf8.h"

namespace {

constexpr std::string_view kDecimalSeparator = "--decimal-separator";
constexpr std::string_view kThousandsSeparator = "--thousands-separator";

// The syntaxes handed to the command-line reader: seven options that take a value, then the two
// separators. IsDesignOption looks names up here.
constexpr std::array<TOptionSyntax, 9> kSyntaxes{{
    {"--device", "a device"},
    {"--vled", "a value"},
    {"--iled", "a value"},
    {"--rsense", "a value"},
    {"--vin", "a value"},
    {"--l", "a value"},
    {"--vf", "a value"},
    {kDecimalSeparator, "a character"},
    {kThousandsSeparator, "a character"},
}};

// The index into kDesignOptions of a field's option ("--vled"), if it is one.
std::optional<std::size_t> FieldOption(std::string_view name) {
    // The leading "--" is required and stripped before the comparison, so "vled" alone or
    // "--vledx" match no field.
    for (std::size_t k = 0; k < kDesignOptions.size(); ++k)
        if (name.substr(0, 2) == "--" && name.substr(2) == kDesignOptions[k].option) return k;
    return std::nullopt;
}

std::optional<std::string> ReadSeparator(std::string_view name, const std::string& value, std::string& separator) {
    // Only one code point is allowed, so a multi-byte character passes this step, and only
    // SeparatorCharacterProblem can still refuse it.
    if (!IsValidUtf8(value) || CodePointCount(value) != 1)
        return "option " + std::string(name) + " takes exactly one character, not " + QuotedText(value);
    if (const auto problem = SeparatorCharacterProblem(value))
        return "option " + std::string(name) + " cannot be " + QuotedText(value) + ", " + *problem;
    separator = value;
    return std::nullopt;
}

std::optional<std::string> ReadFieldText(std::size_t index, std::string_view name, const std::string& value,
                                         TDesignInput& input) {
    if (!IsValidUtf8(value)) return "the value of " + std::string(name) + " is not valid UTF-8";
    const TEntryField field = kDesignOptions[index].field;
    const std::size_t maxLength = EntryFieldInfo(field).maxLength;
    // Length is counted in code points, not bytes: a value of three two-byte characters counts 3.
    if (CodePointCount(value) > maxLength)
        return "the value " + QuotedText(value) + " of " + std::string(name) + " is longer than the " +
               std::to_string(maxLength) + " characters that " + std::string(EntryFieldName(field)) + " takes";
    input.values[index] = value;
    return std::nullopt;
}

}  // namespace

std::span<const TOptionSyntax> DesignOptionSyntaxes() { return kSyntaxes; }

bool IsDesignOption(std::string_view name) {
    for (const TOptionSyntax& syntax : kSyntaxes)
        if (name == syntax.name) return true;
    return false;
}

std::optional<std::string> ReadDesignOption(const TGivenOption& option, TDesignInput& input) {
    if (option.name == "--device") {
        const auto device = DeviceByName(option.value);
        if (!device) return "unknown device " + QuotedText(option.value) + " (use REV3201, DUZ3202, ZUZ3203, 1, 2 or 3)";
        input.device = device;
        return std::nullopt;
    }
    if (option.name == kDecimalSeparator) return ReadSeparator(option.name, option.value, input.format.decimalSeparator);
    if (option.name == kThousandsSeparator)
        return ReadSeparator(option.name, option.value, input.format.thousandsSeparator);
    if (const auto index = FieldOption(option.name)) return ReadFieldText(*index, option.name, option.value, input);
    // Any other name is not a design option and is accepted untouched here.
    return std::nullopt;
}

bool DesignGiven(const TDesignInput& input) {
    bool given = input.device.has_value();
    // The separators in input.format are not looked at, so a command line with only
    // --decimal-separator counts as giving no design.
    for (const auto& value : input.values) given = given || value.has_value();
    return given;
}

std::vector<std::string> DesignArguments(const TDesignInput& input) {
    std::vector<std::string> args;
    if (input.device) args.insert(args.end(), {"--device", std::string(ProfileOf(*input.device).name)});
    for (std::size_t k = 0; k < kDesignOptions.size(); ++k)
        if (input.values[k]) args.insert(args.end(), {"--" + std::string(kDesignOptions[k].option), *input.values[k]});
    // Both separators are always written, even when unchanged, so reading these arguments back
    // also gives the same number format.
    args.insert(args.end(), {std::string(kDecimalSeparator), input.format.decimalSeparator,
                             std::string(kThousandsSeparator), input.format.thousandsSeparator});
    return args;
}
