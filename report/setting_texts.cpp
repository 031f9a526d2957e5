/*
 * Connects the analysis settings to their text fields. It holds a table of field names, units and
 * notes, turns defaults into texts, gives placeholders for the range fields, and parses the texts
 * back into TAnalysisSettings. The parsed settings are checked by SettingsProblem, and a failure
 * returns the message and the field to point at. Rating margins have a parallel table of names,
 * units and member pointers, which serves both to write their texts and to read them back.
 */
#include "report/setting_texts.h"

#include <charconv>

#include "design/quoted_text.h"

#include "report/analysis_text.h"
#include "report/number_texts.h"

namespace {

// The entries are in TSettingField order, since SettingFieldInfo indexes them by IndexOf. Only the
// comparator delay carries a note.
constexpr std::array<TSettingFieldInfo, kSettingFieldCount> kFields{{
    {"V_in from", "V", {}},
    {"V_in to", "V", {}},
    {"V_led from", "V", {}},
    {"V_led to", "V", {}},
    {"V_f from", "V", {}},
    {"V_f to", "V", {}},
    {"R_sense tolerance \u00b1", "%", {}},
    {"L tolerance \u00b1", "%", {}},
    {"V_sense thresholds tolerance \u00b1", "%", {}},
    {"grid", "values per varied quantity", {}},
    {"inductor DCR", "\u03a9", {}},
    {"current accuracy \u00b1", "%", {}},
    {"comparator delay", "ns",
     "0 ns is the ideal model of the design formulas. Datasheets give it as the current sense comparator's "
     "propagation delay (t_d, often \"sense to switch delay\" or \"turn-off delay\") in the electrical "
     "characteristics table."},
}};

// The start of an error message: the field's name, then its quoted text.
std::string Quoted(TSettingField field, const std::string& text) {
    return std::string(SettingFieldInfo(field).name) + " " + QuotedText(text);
}

}  // namespace

const TSettingFieldInfo& SettingFieldInfo(TSettingField field) { return kFields[IndexOf(field)]; }


// Range fields stay empty: their placeholders show the defaults, and ReadSettingTexts reads an
// empty pair as the default range. A missing delay is written as 0, which reads back as no delay.
TSettingTexts DefaultSettingTexts(const TAnalysisSettings& d, const TNumberFormat& format) {
    TSettingTexts texts;
    texts[IndexOf(TSettingField::RsenseTolerance)] = SettingText(d.rsenseTolerance, format);
    texts[IndexOf(TSettingField::LTolerance)] = SettingText(d.inductanceTolerance, format);
    texts[IndexOf(TSettingField::VsenseTolerance)] = SettingText(d.vsenseTolerance, format);
    texts[IndexOf(TSettingField::Grid)] = std::to_string(d.gridSize);
    texts[IndexOf(TSettingField::Dcr)] = SettingText(d.dcr, format);
    texts[IndexOf(TSettingField::CurrentAccuracy)] = SettingText(d.currentAccuracy, format);
    texts[IndexOf(TSettingField::Delay)] = SettingText(d.delayNs.value_or(0), format);
    return texts;
}

namespace {

// Ties a quantity's from and to fields to its optional range in TAnalysisSettings through a member
// pointer, so one loop serves all three ranges.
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

namespace {

// The field that holds what a problem of the checked settings is about.
std::optional<TSettingField> FieldOf(const TSettingsProblem& problem) {
    using TKind = TSettingsProblem::TKind;
    switch (problem.kind) {
        case TKind::RangeBelowZero:
        case TKind::RangeReversed:
            for (const TRangeFields& r : kRanges)
                if (r.quantity == problem.quantity)
                    return problem.kind == TKind::RangeReversed ? r.to : r.from;
            return std::nullopt;
        case TKind::ToleranceOutOfRange:
            if (problem.quantity == TQuantity::R_sense) return TSettingField::RsenseTolerance;
            if (problem.quantity == TQuantity::L) return TSettingField::LTolerance;
            // A tolerance of any quantity other than R_sense or L maps to the V_sense thresholds
            // field.
            return TSettingField::VsenseTolerance;
        case TKind::GridTooSmall:
        case TKind::TooManyPoints: return TSettingField::Grid;
        case TKind::DcrInvalid: return TSettingField::Dcr;
        case TKind::AccuracyInvalid: return TSettingField::CurrentAccuracy;
        case TKind::DelayInvalid: return TSettingField::Delay;
        // Too many samples comes from the settings together, so no single field is named.
        case TKind::TooManySamples: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// Only the range fields get a placeholder: "nominal" where there is no default range, otherwise
// the default end under the Fixed2 mask.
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
    // Returns an empty string on success. On failure the target is left as it was and the message
    // is returned.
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
        // With both ends empty, the range keeps its default, which may be no range at all.
        if (fromEmpty && toEmpty) continue;
        // An empty end is its shown default: the default range's end, or the design's value.
        const std::optional<TRange>& fallback = defaults.*r.range;
        const double value = design[IndexOf(r.quantity)];
        // With no default V_in range and a design V_in of 12, a "from" of 10 and an empty "to"
        // read as 10 to 12.
        TRange range{fallback ? fallback->low : value, fallback ? fallback->high : value};
        if (!fromEmpty)
            if (std::string p = number(r.from, range.low); !p.empty()) return {std::nullopt, p, r.from};
        if (!toEmpty)
            if (std::string p = number(r.to, range.high); !p.empty()) return {std::nullopt, p, r.to};
        settings.*r.range = range;
    }
    const std::pair<TSettingField, double*> numbers[] = {
        {TSettingField::RsenseTolerance, &settings.rsenseTolerance},
        {TSettingField::LTolerance, &settings.inductanceTolerance},
        {TSettingField::VsenseTolerance, &settings.vsenseTolerance},
        {TSettingField::Dcr, &settings.dcr},
        {TSettingField::CurrentAccuracy, &settings.currentAccuracy}};
    // The plain numbers are read in this order, and the first bad text is the one reported.
    for (const auto& [field, target] : numbers)
        if (std::string p = number(field, *target); !p.empty()) return {std::nullopt, p, field};
    double delay = 0;
    if (std::string p = number(TSettingField::Delay, delay); !p.empty()) return {std::nullopt, p, TSettingField::Delay};
    // A delay of 0 is stored as no delay, the ideal model of the design formulas.
    settings.delayNs = delay == 0 ? std::nullopt : std::optional<double>(delay);
    const std::string& grid = texts[IndexOf(TSettingField::Grid)];
    const auto [end, error] = std::from_chars(grid.data(), grid.data() + grid.size(), settings.gridSize);
    // The whole text must be a base-10 integer: "8x" and the empty text are both rejected.
    if (error != std::errc() || end != grid.data() + grid.size() || grid.empty())
        return {std::nullopt, Quoted(TSettingField::Grid, grid) + " is not a whole number", TSettingField::Grid};
    // Only once every text has parsed are the settings checked as a whole against the nominal
    // design.
    if (const std::optional<TSettingsProblem> problem = SettingsProblem(nominal, settings))
        return {std::nullopt, SettingsProblemText(*problem, format), FieldOf(*problem)};
    return {settings, {}, std::nullopt};
}

namespace {

struct TMarginFieldOf {
    TSettingFieldInfo info;
    double TRatingMargins::*margin;
};

// The entries are in TMarginField order, since the fields are indexed by their integer value. Each
// unit is a factor of a worst-case value.
constexpr std::array<TMarginFieldOf, kMarginFieldCount> kMargins{{
    {{"sense resistor power", "\u00d7 worst P_sense", {}}, &TRatingMargins::resistorPower},
    {{"inductor saturation current", "\u00d7 worst peak current", {}}, &TRatingMargins::saturationCurrent},
    {{"diode reverse voltage", "\u00d7 highest V_in", {}}, &TRatingMargins::diodeVoltage},
    {{"diode forward current", "\u00d7 worst I_diode_avg", {}}, &TRatingMargins::diodeCurrent},
}};

}  // namespace

const TSettingFieldInfo& MarginFieldInfo(TMarginField field) { return kMargins[static_cast<int>(field)].info; }

TMarginTexts MarginTexts(const TRatingMargins& margins, const TNumberFormat& format) {
    TMarginTexts texts;
    // Each text comes from the margin that its entry's member pointer selects.
    for (int k = 0; k < kMarginFieldCount; ++k) texts[k] = SettingText(margins.*kMargins[k].margin, format);
    return texts;
}

TMarginsRead ReadMarginTexts(const TMarginTexts& texts, const TNumberFormat& format) {
    TRatingMargins margins;
    // The margins are read in field order; the first text that is not a number, or that fails
    // ValidMargin, ends the read with its field.
    for (int k = 0; k < kMarginFieldCount; ++k) {
        const auto field = static_cast<TMarginField>(k);
        const std::string name = std::string(kMargins[k].info.name) + " margin";
        const TParsedNumber parsed = ParseNumber(texts[k], format.decimalSeparator);
        if (!parsed.ok) return {std::nullopt, name + " " + QuotedText(texts[k]) + " is not a number", field};
        // kMarginRule follows the margin's name directly, so it supplies the rest of the sentence.
        if (!ValidMargin(parsed.value)) return {std::nullopt, "the " + name + kMarginRule, field};
        margins.*kMargins[k].margin = parsed.value;
    }
    return {margins, {}, std::nullopt};
}
