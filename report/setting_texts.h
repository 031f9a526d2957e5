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
#include "report/bill_of_materials.h"
#include "design/number_text.h"

enum class TSettingField {
    VinFrom, VinTo, VledFrom, VledTo, VfFrom, VfTo,
    RsenseTolerance, LTolerance, VsenseTolerance, Grid, Dcr, CurrentAccuracy, Delay
};
inline constexpr int kSettingFieldCount = 13;

struct TSettingFieldInfo {
    std::string_view name;  // for a person and a screen reader: "V_in from"
    std::string_view unit;  // "V", "%", "Ohm", "values per varied quantity"
    std::string_view note;  // where a designer finds the value, or empty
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
    // The field the problem lies in, where it lies in one.
    std::optional<TSettingField> field;
};

// The settings of the texts for the design, checked with SettingsProblem;
// defaults: what empty range ends stand for. A comparator delay of 0 ns is
// the ideal model of the design formulas (no delay).
TSettingsRead ReadSettingTexts(const TSettingTexts& texts, const TAnalysisSettings& defaults,
                               const TDesignState& nominal, const TNumberFormat& format);


// The margins of the ratings to buy, typed as factors in the window.
enum class TMarginField { ResistorPower, SaturationCurrent, DiodeVoltage, DiodeCurrent };
inline constexpr int kMarginFieldCount = 4;
using TMarginTexts = std::array<std::string, kMarginFieldCount>;

const TSettingFieldInfo& MarginFieldInfo(TMarginField field);
TMarginTexts MarginTexts(const TRatingMargins& margins, const TNumberFormat& format);

struct TMarginsRead {
    std::optional<TRatingMargins> margins;
    std::string problem;  // a sentence, when margins is empty
    std::optional<TMarginField> field;
};

TMarginsRead ReadMarginTexts(const TMarginTexts& texts, const TNumberFormat& format);
