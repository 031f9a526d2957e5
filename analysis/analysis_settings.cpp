/*
 * Derives the range of each of the seven quantities from the nominal design and the settings, and
 * counts the grid points those ranges give. It also checks the settings in a fixed order and
 * reports only the first problem. SettingsProblem runs AnalysisRanges and GridPointCount itself to
 * find a grid that is too large.
 */
#include "analysis/analysis_settings.h"

#include <cmath>

namespace {

using X = long double;

// The share is formed in long double, and each end is rounded once; nominal 0.1 at 5 % gives about
// 0.095 and 0.105.
TRange ToleranceRange(double nominal, double percent) {
    const X share = X(percent) / 100;
    return {double(nominal * (1 - share)), double(nominal * (1 + share))};
}

// A single-value range is not Varied, so it adds no factor to the grid.
TRange Fixed(double value) { return {value, value}; }


}  // namespace

TPoint NominalPoint(const TDesignState& s) {
    const TDeviceProfile& device = ProfileOf(s.device);
    return {s.V_in, s.V_led, s.V_f, s.R_sense, s.L, device.V_sense_high, device.V_sense_low};
}

std::array<TRange, kQuantityCount> AnalysisRanges(const TDesignState& nominal, const TAnalysisSettings& settings) {
    const TPoint p = NominalPoint(nominal);
    return {
        settings.vinRange.value_or(Fixed(p[IndexOf(TQuantity::V_in)])),
        settings.vledRange.value_or(Fixed(p[IndexOf(TQuantity::V_led)])),
        settings.vfRange.value_or(Fixed(p[IndexOf(TQuantity::V_f)])),
        ToleranceRange(p[IndexOf(TQuantity::R_sense)], settings.rsenseTolerance),
        ToleranceRange(p[IndexOf(TQuantity::L)], settings.inductanceTolerance),
        ToleranceRange(p[IndexOf(TQuantity::V_sense_high)], settings.vsenseTolerance),
        ToleranceRange(p[IndexOf(TQuantity::V_sense_low)], settings.vsenseTolerance),
    };
}

// Fixed quantities add no factor: three varied at gridSize 5 give 125 points. The limit is tested
// after each multiplication, so count is at most kMaxGridPoints before the next one, and its
// product with an int stays within 64 bits.
std::optional<std::uint64_t> GridPointCount(const std::array<TRange, kQuantityCount>& ranges, int gridSize) {
    std::uint64_t count = 1;
    for (const TRange& range : ranges) {
        if (!range.Varied()) continue;
        count *= static_cast<std::uint64_t>(gridSize);
        if (count > kMaxGridPoints) return std::nullopt;
    }
    return count;
}

std::optional<TSettingsProblem> SettingsProblem(const TDesignState& nominal, const TAnalysisSettings& settings) {
    using TKind = TSettingsProblem::TKind;
    const std::pair<const std::optional<TRange>&, TQuantity> voltageRanges[] = {
        {settings.vinRange, TQuantity::V_in}, {settings.vledRange, TQuantity::V_led}, {settings.vfRange, TQuantity::V_f}};
    for (const auto& [range, quantity] : voltageRanges) {
        if (!range) continue;
        // The negated comparison also rejects a NaN low end. Requiring low at 0 or above, with the
        // later low <= high test, keeps low finite as well.
        if (!(range->low >= 0) || !std::isfinite(range->high)) return TSettingsProblem{TKind::RangeBelowZero, quantity};
        if (range->low > range->high) return TSettingsProblem{TKind::RangeReversed, quantity};
    }
    const std::pair<double, TQuantity> tolerances[] = {{settings.rsenseTolerance, TQuantity::R_sense},
                                                       {settings.inductanceTolerance, TQuantity::L},
                                                       {settings.vsenseTolerance, TQuantity::V_sense_high}};
    // One tolerance covers both comparator thresholds, so its problem is reported under
    // V_sense_high. Below 100 % the lower end nominal × (1 − P/100) stays above zero for a
    // positive nominal.
    for (const auto& [percent, quantity] : tolerances)
        if (!(percent >= 0 && percent < 100)) return TSettingsProblem{TKind::ToleranceOutOfRange, quantity, percent};
    if (settings.gridSize < 2) return TSettingsProblem{TKind::GridTooSmall};
    // Checked after gridSize, so the count is never formed from a size below 2.
    if (!GridPointCount(AnalysisRanges(nominal, settings), settings.gridSize))
        return TSettingsProblem{TKind::TooManyPoints};
    if (settings.samples > kMaxSamples) return TSettingsProblem{TKind::TooManySamples};
    if (!(settings.dcr >= 0) || !std::isfinite(settings.dcr)) return TSettingsProblem{TKind::DcrInvalid};
    if (!(settings.currentAccuracy >= 0) || !std::isfinite(settings.currentAccuracy))
        return TSettingsProblem{TKind::AccuracyInvalid};
    // NaN fails the comparison and is rejected; an absent delay needs no check.
    if (settings.delayNs && !(*settings.delayNs >= 0 && *settings.delayNs <= kMaxDelayNs))
        return TSettingsProblem{TKind::DelayInvalid};
    return std::nullopt;
}
