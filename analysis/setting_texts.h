#pragma once
// The design analysis settings as a person types them in the window: one
// text per setting, in the number syntax of the entry fields with the
// user's separators. An empty range takes its default: the device's whole
// supply range for V_in, no spread for V_led and V_f.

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

// The window's defaults (WindowAnalysisDefaults) as texts; ranges empty.
TSettingTexts DefaultSettingTexts(const TNumberFormat& format);

// What an empty field stands for: the device's V_in_min and V_in_max for
// the V_in range, "nominal" for the other ranges; empty for the others.
std::string SettingPlaceholder(TSettingField field, const TDesignState& nominal, const TNumberFormat& format);

struct TSettingsRead {
    std::optional<TAnalysisSettings> settings;
    std::string problem;  // a sentence, when settings is empty
};

// The settings of the texts for the design, checked with SettingsProblem.
TSettingsRead ReadSettingTexts(const TSettingTexts& texts, const TDesignState& nominal, const TNumberFormat& format);

// A number as a person types a setting: no trailing zeros (5, 0.05).
std::string SettingText(double value, const TNumberFormat& format);
