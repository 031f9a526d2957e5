#pragma once
// The design analysis settings as a person types them in the window: one
// text per setting, in the number syntax of the entry fields with the
// user's separators. An empty end of a range stands for its shown default:
// the default range's end where the defaults vary the quantity, else the
// design's own value; both ends empty keep the default range (or none).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/analysis_settings.h"
#include "design/number_text.h"

enum class TSettingField {
    VinFrom, VinTo, VledFrom, VledTo, VfFrom, VfTo,
    RsenseTolerance, LTolerance, VsenseTolerance, Grid, Dcr, CurrentAccuracy
};
inline constexpr int kSettingFieldCount = 12;

struct TSettingFieldInfo {
    std::string_view name;  // for a person and a screen reader: "V_in from"
    std::string_view unit;  // "V", "%", "Ohm", "values per varied quantity"
};

const TSettingFieldInfo& SettingFieldInfo(TSettingField field);
inline constexpr int IndexOf(TSettingField field) { return static_cast<int>(field); }

using TSettingTexts = std::array<std::string, kSettingFieldCount>;

// The defaults as texts; ranges empty (their placeholders show them).
TSettingTexts DefaultSettingTexts(const TAnalysisSettings& defaults, const TNumberFormat& format);

// What an empty field stands for: the default range's end, or "nominal"
// where the defaults keep the quantity at the design's value; empty for
// the settings that are not ranges.
std::string SettingPlaceholder(TSettingField field, const TAnalysisSettings& defaults, const TNumberFormat& format);

struct TSettingsRead {
    std::optional<TAnalysisSettings> settings;
    std::string problem;  // a sentence, when settings is empty
};

// The settings of the texts for the design, checked with SettingsProblem;
// defaults: what empty range ends stand for.
TSettingsRead ReadSettingTexts(const TSettingTexts& texts, const TAnalysisSettings& defaults,
                               const TDesignState& nominal, const TNumberFormat& format);

