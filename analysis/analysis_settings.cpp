#include "analysis/analysis_settings.h"

#include <cmath>

namespace {

using X = long double;

TRange ToleranceRange(double nominal, double percent) {
    const X share = X(percent) / 100;
    return {double(nominal * (1 - share)), double(nominal * (1 + share))};
}

TRange Fixed(double value) { return {value, value}; }

std::string Percent(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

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

std::optional<std::uint64_t> GridPointCount(const std::array<TRange, kQuantityCount>& ranges, int gridSize) {
    std::uint64_t count = 1;
    for (const TRange& range : ranges) {
        if (!range.Varied()) continue;
        count *= static_cast<std::uint64_t>(gridSize);
        if (count > kMaxGridPoints) return std::nullopt;
    }
    return count;
}

std::optional<std::string> SettingsProblem(const TDesignState& nominal, const TAnalysisSettings& settings) {
    const std::pair<const std::optional<TRange>&, const char*> voltageRanges[] = {
        {settings.vinRange, "V_in"}, {settings.vledRange, "V_led"}, {settings.vfRange, "V_f"}};
    for (const auto& [range, name] : voltageRanges) {
        if (!range) continue;
        if (!(range->low >= 0) || !std::isfinite(range->high))
            return std::string("the ") + name + " range must lie at or above 0 V";
        if (range->low > range->high) return std::string("the ") + name + " range ends below its start";
    }
    const std::pair<double, const char*> tolerances[] = {{settings.rsenseTolerance, "R_sense"},
                                                         {settings.inductanceTolerance, "L"},
                                                         {settings.vsenseTolerance, "V_sense"}};
    for (const auto& [percent, name] : tolerances)
        if (!(percent >= 0 && percent < 100))
            return std::string("the ") + name + " tolerance must be at least 0 % and below 100 %, not " +
                   Percent(percent) + " %";
    if (settings.gridSize < 2) return "the grid needs at least 2 values per quantity";
    if (!GridPointCount(AnalysisRanges(nominal, settings), settings.gridSize))
        return "the grid would have more than 10,000,000 points";
    if (settings.samples > kMaxSamples) return "at most 10,000,000 Monte Carlo samples";
    if (!(settings.dcr >= 0) || !std::isfinite(settings.dcr)) return "the DCR must be a resistance of 0 Ohm or more";
    if (!(settings.currentAccuracy >= 0) || !std::isfinite(settings.currentAccuracy))
        return "the current accuracy must be 0 % or more";
    return std::nullopt;
}
