// The texts a person types for the analysis: the window's settings (each
// with the user's separators) and the command line's range and number
// options. Checked: nothing the parsers accept is refused by the analysis,
// a refusal is one sentence, and an accepted option reads back the same
// from the command line written for it.
//
// Input: NUL-separated parts. The first part's first byte picks the
// decimal separator (a comma when odd); the next twelve parts are the
// window's settings in their order; the rest are option values tried as
// each analysis option in turn.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/design_input.h"
#include "cli/analysis_options.h"
#include "report/setting_texts.h"
#include "tests/fuzz/fuzz_report.h"

namespace {

std::vector<std::string> Parts(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) parts.emplace_back();
        else parts.back() += static_cast<char>(data[i]);
    }
    return parts;
}

void OneSentence(const std::string& problem, const std::string& input) {
    if (problem.empty() || problem.find('\n') != std::string::npos)
        Finding("a refusal that is not one line: '" + Escaped(problem) + "' for '" + Escaped(input) + "'");
}

const TDesignState& Nominal() {
    static const TDesignState state = [] {
        const TDesignInput input{};
        return ComputedState(input, EnterDesign(input));
    }();
    return state;
}

void WindowSettings(const std::vector<std::string>& parts) {
    const TNumberFormat format = !parts[0].empty() && (parts[0][0] & 1) ? TNumberFormat{",", "."} : TNumberFormat{};
    TAnalysisSettings defaults;
    defaults.vinRange = TRange{6, 20};
    defaults.rsenseTolerance = 1;
    defaults.inductanceTolerance = 20;
    TSettingTexts texts = DefaultSettingTexts(defaults, format);
    for (std::size_t k = 0; k < texts.size() && k + 1 < parts.size(); ++k) texts[k] = parts[k + 1];
    const TSettingsRead read = ReadSettingTexts(texts, defaults, Nominal(), format);
    if (!read.settings) return OneSentence(read.problem, parts.size() > 1 ? parts[1] : "");
    if (SettingsProblem(Nominal(), *read.settings)) Finding("settings read from texts that the analysis refuses");
}

void OptionValues(const std::vector<std::string>& parts) {
    for (std::size_t p = 13; p < parts.size(); ++p) {
        for (const TAnalysisOption& option : kAnalysisOptions) {
            TAnalysisSettings settings;
            const std::optional<std::string> problem =
                ReadAnalysisOption(TGivenOption{option.syntax.name, parts[p]}, settings);
            if (problem) {
                OneSentence(*problem, parts[p]);
                continue;
            }
            if (SettingsProblem(TDesignState{}, settings) && option.syntax.name != "--grid")
                Finding(std::string(option.syntax.name) + " took '" + Escaped(parts[p]) + "' that the analysis refuses");
            // The command line written for the settings reads back to them.
            TAnalyseRequest back;
            const TAnalyseRequest request{TDesignInput{}, settings};
            if (const auto again = ReadAnalyseArguments(AnalyseArguments(request), back))
                Finding("the written command line is refused: " + *again);
            if (!(back == request))
                Finding(std::string(option.syntax.name) + " '" + Escaped(parts[p]) + "' does not read back the same");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return -1;
    const std::vector<std::string> parts = Parts(data, size);
    WindowSettings(parts);
    OptionValues(parts);
    return 0;
}
