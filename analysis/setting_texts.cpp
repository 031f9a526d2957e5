/*
 * Turns the window's setting texts into analysis settings, and the defaults back into texts.
 * Reading starts from WindowAnalysisDefaults for the design and overwrites the three ranges, then
 * the five plain numbers, then the grid size. It stops at the first text that fails and returns
 * that text's problem sentence. Settings that parse are judged as a whole by SettingsProblem last.
 */
#include "analysis/setting_texts.h"

#include <charconv>

#include "analysis/analysis_defaults.h"
#include "analysis/analysis_text.h"

namespace {

constexpr std::array<TSettingFieldInfo, kSettingFieldCount> kFields{{
    {"V_in from", "V"},
    {"V_in to", "V"},
    {"V_led from", "V"},
    {"V_led to", "V"},
    {"V_f from", "V"},
    {"V_f to", "V"},
    {"R_sense tolerance \u00b1", "%"},
    {"L tolerance \u00b1", "%"},
    {"V_sense thresholds tolerance \u00b1", "%"},
    {"grid", "values per varied quantity"},
    {"inductor DCR", "Ohm"},
    {"current accuracy \u00b1", "%"},
}};

// Names the field and quotes the typed text, for example V_in from '12,x', in the problem
// sentences.
std::string Quoted(TSettingField field, const std::string& text) {
    return std::string(SettingFieldInfo(field).name) + " '" + text + "'";
}

}  // namespace

const TSettingFieldInfo& SettingFieldInfo(TSettingField field) { return kFields[IndexOf(field)]; }

std::string SettingText(double value, const TNumberFormat& format) {
    return WithoutTrailingZeros(SignificantText(value, format), format);
}

TSettingTexts DefaultSettingTexts(const TNumberFormat& format) {
    // Only the non-range fields are taken, so a default-constructed design serves here, and the
    // six range texts stay empty.
    const TAnalysisSettings d = WindowAnalysisDefaults(TDesignState{});
    TSettingTexts texts;
    texts[IndexOf(TSettingField::RsenseTolerance)] = SettingText(d.rsenseTolerance, format);
    texts[IndexOf(TSettingField::LTolerance)] = SettingText(d.inductanceTolerance, format);
    texts[IndexOf(TSettingField::VsenseTolerance)] = SettingText(d.vsenseTolerance, format);
    // Written with to_string, without the user's separators, to match the from_chars read of this
    // field below.
    texts[IndexOf(TSettingField::Grid)] = std::to_string(d.gridSize);
    texts[IndexOf(TSettingField::Dcr)] = SettingText(d.dcr, format);
    texts[IndexOf(TSettingField::CurrentAccuracy)] = SettingText(d.currentAccuracy, format);
    return texts;
}

std::string SettingPlaceholder(TSettingField field, const TDesignState& nominal, const TNumberFormat& format) {
    const TDeviceProfile& device = ProfileOf(nominal.device);
    switch (field) {
        case TSettingField::VinFrom: return FormatNumber(device.V_in_min, TMask::Fixed2, format);
        case TSettingField::VinTo: return FormatNumber(device.V_in_max, TMask::Fixed2, format);
        case TSettingField::VledFrom:
        case TSettingField::VledTo:
        case TSettingField::VfFrom:
        // An empty V_led or V_f range means no spread, so the placeholder shows that the nominal
        // value is used.
        case TSettingField::VfTo: return "nominal";
        default: return {};
    }
}

TSettingsRead ReadSettingTexts(const TSettingTexts& texts, const TDesignState& nominal, const TNumberFormat& format) {
    TAnalysisSettings settings = WindowAnalysisDefaults(nominal);
    // Parses one field with the user's decimal separator into target. It returns an empty string
    // on success or the problem sentence on failure, leaving target unchanged then.
    auto number = [&](TSettingField field, double& target) -> std::string {
        const std::string& text = texts[IndexOf(field)];
        const TParsedNumber parsed = ParseNumber(text, format.decimalSeparator);
        if (!parsed.ok) return Quoted(field, text) + " is not a number";
        target = parsed.value;
        return {};
    };
    struct TRangeFields {
        const char* name;
        TSettingField from, to;
        std::optional<TRange>& range;
        bool emptyIsNominal;  // else the default stays
    };
    const TRangeFields ranges[] = {{"V_in", TSettingField::VinFrom, TSettingField::VinTo, settings.vinRange, false},
                                   {"V_led", TSettingField::VledFrom, TSettingField::VledTo, settings.vledRange, true},
                                   {"V_f", TSettingField::VfFrom, TSettingField::VfTo, settings.vfRange, true}};
    for (const TRangeFields& r : ranges) {
        const bool fromEmpty = texts[IndexOf(r.from)].empty(), toEmpty = texts[IndexOf(r.to)].empty();
        // With both ends empty, V_in keeps the default range from WindowAnalysisDefaults, while
        // V_led and V_f lose theirs and are held at nominal.
        if (fromEmpty && toEmpty) {
            if (r.emptyIsNominal) r.range.reset();
            continue;
        }
        if (fromEmpty || toEmpty)
            return {std::nullopt, std::string("give both ends of the ") + r.name + " range, or neither"};
        TRange range;
        // The from text is read before the to text, so when both are wrong only the from problem
        // is reported.
        if (std::string p = number(r.from, range.low); !p.empty()) return {std::nullopt, p};
        if (std::string p = number(r.to, range.high); !p.empty()) return {std::nullopt, p};
        r.range = range;
    }
    const std::pair<TSettingField, double*> numbers[] = {
        {TSettingField::RsenseTolerance, &settings.rsenseTolerance},
        {TSettingField::LTolerance, &settings.inductanceTolerance},
        {TSettingField::VsenseTolerance, &settings.vsenseTolerance},
        {TSettingField::Dcr, &settings.dcr},
        {TSettingField::CurrentAccuracy, &settings.currentAccuracy}};
    // The fields are read in the listed order, and the first one that fails ends the read.
    for (const auto& [field, target] : numbers)
        if (std::string p = number(field, *target); !p.empty()) return {std::nullopt, p};
    const std::string& grid = texts[IndexOf(TSettingField::Grid)];
    const auto [end, error] = std::from_chars(grid.data(), grid.data() + grid.size(), settings.gridSize);
    // from_chars must consume the whole text: for example, "12.5" stops at the separator and is
    // refused as not whole.
    if (error != std::errc() || end != grid.data() + grid.size() || grid.empty())
        return {std::nullopt, Quoted(TSettingField::Grid, grid) + " is not a whole number"};
    // SettingsProblem's sentence is returned as it stands, with no settings.
    if (std::optional<std::string> problem = SettingsProblem(nominal, settings)) return {std::nullopt, *problem};
    return {settings, {}};
}
