#include "report/setting_texts.h"

#include <charconv>

#include "report/analysis_text.h"
#include "report/number_texts.h"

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
    {"inductor DCR", "\u03a9"},
    {"current accuracy \u00b1", "%"},
}};

std::string Quoted(TSettingField field, const std::string& text) {
    return std::string(SettingFieldInfo(field).name) + " '" + text + "'";
}

}  // namespace

const TSettingFieldInfo& SettingFieldInfo(TSettingField field) { return kFields[IndexOf(field)]; }


TSettingTexts DefaultSettingTexts(const TAnalysisSettings& d, const TNumberFormat& format) {
    TSettingTexts texts;
    texts[IndexOf(TSettingField::RsenseTolerance)] = SettingText(d.rsenseTolerance, format);
    texts[IndexOf(TSettingField::LTolerance)] = SettingText(d.inductanceTolerance, format);
    texts[IndexOf(TSettingField::VsenseTolerance)] = SettingText(d.vsenseTolerance, format);
    texts[IndexOf(TSettingField::Grid)] = std::to_string(d.gridSize);
    texts[IndexOf(TSettingField::Dcr)] = SettingText(d.dcr, format);
    texts[IndexOf(TSettingField::CurrentAccuracy)] = SettingText(d.currentAccuracy, format);
    return texts;
}

namespace {

struct TRangeFields {
    const char* name;
    TSettingField from, to;
    std::optional<TRange> TAnalysisSettings::*range;
    TQuantity quantity;
};

constexpr TRangeFields kRanges[] = {
    {"V_in", TSettingField::VinFrom, TSettingField::VinTo, &TAnalysisSettings::vinRange, TQuantity::V_in},
    {"V_led", TSettingField::VledFrom, TSettingField::VledTo, &TAnalysisSettings::vledRange, TQuantity::V_led},
    {"V_f", TSettingField::VfFrom, TSettingField::VfTo, &TAnalysisSettings::vfRange, TQuantity::V_f},
};

}  // namespace

std::string SettingPlaceholder(TSettingField field, const TAnalysisSettings& defaults, const TNumberFormat& format) {
    for (const TRangeFields& r : kRanges) {
        if (field != r.from && field != r.to) continue;
        const std::optional<TRange>& range = defaults.*r.range;
        if (!range) return "nominal";
        return FormatNumber(field == r.from ? range->low : range->high, TMask::Fixed2, format);
    }
    return {};
}

TSettingsRead ReadSettingTexts(const TSettingTexts& texts, const TAnalysisSettings& defaults,
                               const TDesignState& nominal, const TNumberFormat& format) {
    TAnalysisSettings settings = defaults;
    auto number = [&](TSettingField field, double& target) -> std::string {
        const std::string& text = texts[IndexOf(field)];
        const TParsedNumber parsed = ParseNumber(text, format.decimalSeparator);
        if (!parsed.ok) return Quoted(field, text) + " is not a number";
        target = parsed.value;
        return {};
    };
    const TPoint design = NominalPoint(nominal);
    for (const TRangeFields& r : kRanges) {
        const bool fromEmpty = texts[IndexOf(r.from)].empty(), toEmpty = texts[IndexOf(r.to)].empty();
        if (fromEmpty && toEmpty) continue;
        // An empty end is its shown default: the default range's end, or the design's value.
        const std::optional<TRange>& fallback = defaults.*r.range;
        const double value = design[IndexOf(r.quantity)];
        TRange range{fallback ? fallback->low : value, fallback ? fallback->high : value};
        if (!fromEmpty)
            if (std::string p = number(r.from, range.low); !p.empty()) return {std::nullopt, p};
        if (!toEmpty)
            if (std::string p = number(r.to, range.high); !p.empty()) return {std::nullopt, p};
        settings.*r.range = range;
    }
    const std::pair<TSettingField, double*> numbers[] = {
        {TSettingField::RsenseTolerance, &settings.rsenseTolerance},
        {TSettingField::LTolerance, &settings.inductanceTolerance},
        {TSettingField::VsenseTolerance, &settings.vsenseTolerance},
        {TSettingField::Dcr, &settings.dcr},
        {TSettingField::CurrentAccuracy, &settings.currentAccuracy}};
    for (const auto& [field, target] : numbers)
        if (std::string p = number(field, *target); !p.empty()) return {std::nullopt, p};
    const std::string& grid = texts[IndexOf(TSettingField::Grid)];
    const auto [end, error] = std::from_chars(grid.data(), grid.data() + grid.size(), settings.gridSize);
    if (error != std::errc() || end != grid.data() + grid.size() || grid.empty())
        return {std::nullopt, Quoted(TSettingField::Grid, grid) + " is not a whole number"};
    if (const std::optional<TSettingsProblem> problem = SettingsProblem(nominal, settings))
        return {std::nullopt, SettingsProblemText(*problem, format)};
    return {settings, {}};
}
