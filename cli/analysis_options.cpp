/*
 * Reads and writes the analyse subcommand's analysis options through one table, kAnalysisOptions,
 * whose entries pair an option syntax with a pointer to the TAnalysisSettings member it sets. The
 * variant alternative holding that pointer decides the kind of value. TSettingReader parses text
 * into the member by std::visit, TSettingWriter turns the member back into text, and NotOfItsKind
 * words the error from the variant index. ReadAnalyseArguments gathers the design, analysis,
 * margin and caller options into one known list and sends each given option to its reader.
 * AnalyseArguments and AnalyseCommandLine go the other way, producing arguments that read back to
 * the same request.
 */
#include "cli/analysis_options.h"

#include <charconv>

#include "cli/design_options.h"
#include "cli/report_options.h"
#include "cli/shortest_number.h"
#include "cli/separator_check.h"
#include "cli/shell_words.h"
#include "design/number_text.h"
#include "design/quoted_text.h"
#include "report/analysis_text.h"

// The table's order is the order in which AnalyseArguments writes these options; the third field
// of --samples and --seed is appended to the "not a whole number" message.
const std::array<TAnalysisOption, 12> kAnalysisOptions{{
    {{"--vin-range", "a value"}, &TAnalysisSettings::vinRange},
    {{"--vled-range", "a value"}, &TAnalysisSettings::vledRange},
    {{"--vf-range", "a value"}, &TAnalysisSettings::vfRange},
    {{"--rsense-tol", "a value"}, &TAnalysisSettings::rsenseTolerance},
    {{"--l-tol", "a value"}, &TAnalysisSettings::inductanceTolerance},
    {{"--vsense-tol", "a value"}, &TAnalysisSettings::vsenseTolerance},
    {{"--grid", "a value"}, &TAnalysisSettings::gridSize},
    {{"--samples", "a value"}, &TAnalysisSettings::samples, " of 0 or more"},
    {{"--seed", "a value"}, &TAnalysisSettings::seed, " from 0 to 18446744073709551615"},
    {{"--dcr", "a value"}, &TAnalysisSettings::dcr},
    {{"--current-accuracy", "a value"}, &TAnalysisSettings::currentAccuracy},
    {{"--delay", "a value"}, &TAnalysisSettings::delayNs},
}};

namespace {

// Numbers of the program's syntax, always with ".".
std::optional<double> Number(std::string_view text) {
    // The separator is fixed to ".", so an option's text does not depend on the design's own
    // number format.
    const TParsedNumber parsed = ParseNumber(text, ".");
    if (!parsed.ok) return std::nullopt;
    return parsed.value;
}

template <class T>
std::optional<T> WholeNumber(std::string_view text) {
    T value{};
    // from_chars must consume the whole text: "12x" fails, as do leading spaces, a leading "+", an
    // out-of-range value, and "-1" for the unsigned seed.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Sets the option's setting from text: false when text is not of its kind.
struct TSettingReader {
    const std::string& text;
    TAnalysisSettings& settings;

    // A range is split at the first colon, so "9:36" gives {9, 36}; a missing colon or either side
    // not a number fails, and this reader does not compare low with high.
    bool operator()(std::optional<TRange> TAnalysisSettings::*range) const {
        const auto colon = text.find(':');
        if (colon == std::string::npos) return false;
        const auto low = Number(std::string_view(text).substr(0, colon));
        const auto high = Number(std::string_view(text).substr(colon + 1));
        if (!low || !high) return false;
        // The member is written only after both sides parse, so a failed read leaves it untouched.
        settings.*range = TRange{*low, *high};
        return true;
    }
    bool operator()(double TAnalysisSettings::*number) const {
        const auto value = Number(text);
        if (value) settings.*number = *value;
        return value.has_value();
    }
    bool operator()(std::optional<double> TAnalysisSettings::*number) const {
        const auto value = Number(text);
        if (value) settings.*number = *value;
        return value.has_value();
    }
    template <class T>
    bool operator()(T TAnalysisSettings::*whole) const {
        const auto value = WholeNumber<T>(text);
        if (value) settings.*whole = *value;
        return value.has_value();
    }
};

// The value text that reads back to the setting; nullopt for a range not set.
struct TSettingWriter {
    const TAnalysisSettings& settings;

    std::optional<std::string> operator()(std::optional<TRange> TAnalysisSettings::*range) const {
        const std::optional<TRange>& value = settings.*range;
        // An unset range gives nullopt, so AnalyseArguments leaves the option out instead of
        // writing an empty value.
        if (!value) return std::nullopt;
        return ShortestNumberText(value->low) + ":" + ShortestNumberText(value->high);
    }
    std::optional<std::string> operator()(double TAnalysisSettings::*number) const {
        return ShortestNumberText(settings.*number);
    }
    std::optional<std::string> operator()(std::optional<double> TAnalysisSettings::*number) const {
        const std::optional<double>& value = settings.*number;
        if (!value) return std::nullopt;
        return ShortestNumberText(*value);
    }
    template <class T>
    std::optional<std::string> operator()(T TAnalysisSettings::*whole) const {
        // std::to_string gives plain decimal digits for int and std::uint64_t, which WholeNumber
        // reads back.
        return std::to_string(settings.*whole);
    }
};

std::string NotOfItsKind(const TAnalysisOption& option, const std::string& text) {
    const std::string said = std::string(option.syntax.name) + " " + QuotedText(text);
    // The cases follow the variant's alternative order: 0 is a range, 1 (double) and 4 (optional
    // double) are numbers, and 2 (int) and 3 (std::uint64_t) fall to the default, e.g. a bad
    // --samples ends " is not a whole number of 0 or more".
    switch (option.setting.index()) {
        case 0: return said + " is not A:B with two numbers";
        case 1:
        case 4: return said + " is not a number";
        default: return said + " is not a whole number" + std::string(option.wholeNumbers);
    }
}

}  // namespace

// A linear search over the twelve entries that matches the exact option name only.
const TAnalysisOption* AnalysisOptionByName(std::string_view name) {
    for (const TAnalysisOption& option : kAnalysisOptions)
        if (name == option.syntax.name) return &option;
    return nullptr;
}

std::optional<std::string> ReadAnalysisOption(const TGivenOption& given, TAnalysisSettings& settings) {
    const TAnalysisOption* option = AnalysisOptionByName(given.name);
    if (!option) return std::nullopt;
    // The value alone, on the defaults: the analysis's own rules say
    // whether it takes it, in the words they use for the settings together.
    TAnalysisSettings alone;
    // Reading into a copy with default settings lets SettingsProblem judge this value on its own,
    // so options given earlier cannot change the verdict.
    if (!std::visit(TSettingReader{given.value, alone}, option->setting)) return NotOfItsKind(*option, given.value);
    // A default design state and a default number format are used for the check and for the
    // wording of its message.
    if (auto problem = SettingsProblem(TDesignState{}, alone)) return SettingsProblemText(*problem, TNumberFormat{});
    // The value is read into the real settings only after both checks pass, so a rejected option
    // leaves settings as they were.
    std::visit(TSettingReader{given.value, settings}, option->setting);
    return std::nullopt;
}

std::optional<std::string> ReadAnalyseArguments(const std::vector<std::string>& args, TAnalyseRequest& request) {
    TGivenOptions given;
    // No extra options and no check; the options read are collected in given, which is then thrown
    // away.
    return ReadAnalyseArguments(args, request, {}, {}, given);
}

std::optional<std::string> ReadAnalyseArguments(const std::vector<std::string>& args, TAnalyseRequest& request,
                                                 std::span<const TOptionSyntax> extra, const TOptionCheck& check,
                                                 TGivenOptions& given) {
    // Only these syntaxes are known to ReadCommandLine; any other name is reported as an unknown
    // option.
    std::vector<TOptionSyntax> known(DesignOptionSyntaxes().begin(), DesignOptionSyntaxes().end());
    for (const TAnalysisOption& option : kAnalysisOptions) known.push_back(option.syntax);
    for (const TMarginOption& option : kMarginOptions) known.push_back(option.syntax);
    known.insert(known.end(), extra.begin(), extra.end());
    // Options are dispatched in this order: design, margin, analysis, then the caller's check;
    // without a check, an extra option is accepted with no problem.
    const auto read = [&request, &check](const TGivenOption& option) -> std::optional<std::string> {
        if (IsDesignOption(option.name)) return ReadDesignOption(option, request.design);
        if (IsMarginOption(option.name)) return ReadMarginOption(option, request.margins);
        if (AnalysisOptionByName(option.name)) return ReadAnalysisOption(option, request.settings);
        return check ? check(option) : std::nullopt;
    };
    if (auto problem = ReadCommandLine(args, known, {}, read, given)) return problem;
    // The separator pair is checked once, on the final format, after every option has been read.
    return SeparatorPairProblem(request.design.format);
}

std::vector<std::string> AnalyseArguments(const TAnalyseRequest& request) {
    // Design arguments come first, then the analysis settings in table order, then the margins.
    std::vector<std::string> args = DesignArguments(request.design);
    for (const TAnalysisOption& option : kAnalysisOptions)
        if (auto value = std::visit(TSettingWriter{request.settings}, option.setting))
            args.insert(args.end(), {std::string(option.syntax.name), std::move(*value)});
    for (std::string& arg : MarginArguments(request.margins)) args.push_back(std::move(arg));
    return args;
}

std::string AnalyseCommandLine(const TAnalyseRequest& request) {
    // The first two words are fixed, and ShellCommandLine quotes every word for the shell.
    std::vector<std::string> words{"quenlor-cli", "analyse"};
    for (std::string& arg : AnalyseArguments(request)) words.push_back(std::move(arg));
    return ShellCommandLine(words);
}
