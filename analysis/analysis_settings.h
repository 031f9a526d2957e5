#pragma once
// What the designer asks of the design analysis: the spread of each
// quantity, the grid, the Monte Carlo run and the loss and accuracy figures.

#include <array>
#include <cstdint>
#include <optional>

#include "design/design_state.h"
#include "analysis/quantities.h"

// A closed interval low..high; a quantity is varied when low < high.
struct TRange {
    double low = 0;
    double high = 0;
    bool Varied() const { return low < high; }
    bool operator==(const TRange&) const = default;
};

struct TAnalysisSettings {
    // V; without a range the quantity keeps its nominal value.
    std::optional<TRange> vinRange, vledRange, vfRange;
    // ± percent of the nominal R_sense and L, and of the device's two
    // comparator thresholds (each independently).
    double rsenseTolerance = 0;
    double inductanceTolerance = 0;
    double vsenseTolerance = 0;
    int gridSize = 5;          // values per varied quantity, ends included
    std::uint64_t samples = 0;  // Monte Carlo samples; 0: none
    std::uint64_t seed = 1;
    double dcr = 0;               // Ohm, the inductor's winding resistance
    double currentAccuracy = 5;  // ± percent of I_led that I_led_real may miss by
    // The comparator's delay in ns: each point is then the real circuit's
    // steady state in closed form (analysis/circuit_prediction.h) instead
    // of the ideal formulas; nullopt: the ideal formulas of the window.
    std::optional<double> delayNs;

    bool operator==(const TAnalysisSettings&) const = default;
};

inline constexpr std::uint64_t kMaxGridPoints = 10'000'000;
inline constexpr std::uint64_t kMaxSamples = 10'000'000;
// The longest comparator delay, in ns: far beyond any comparator of the devices.
inline constexpr double kMaxDelayNs = 10000;

// The range of each quantity around the nominal design. Tolerance ends are
// nominal × (1 − P/100) and nominal × (1 + P/100), formed in extended
// precision and rounded once.
std::array<TRange, kQuantityCount> AnalysisRanges(const TDesignState& nominal, const TAnalysisSettings& settings);

// The nominal value of each quantity: the design's inputs and the device's thresholds.
TPoint NominalPoint(const TDesignState& nominal);

// How many grid points the settings give: gridSize to the power of the
// number of varied quantities; nullopt above kMaxGridPoints.
std::optional<std::uint64_t> GridPointCount(const std::array<TRange, kQuantityCount>& ranges, int gridSize);

// The first setting the analysis cannot take.
struct TSettingsProblem {
    enum class TKind {
        RangeBelowZero,       // quantity's range does not lie at or above 0 V
        RangeReversed,        // quantity's range ends below its start
        ToleranceOutOfRange,  // quantity's tolerance (V_sense_high: the thresholds') is not in [0, 100)
        GridTooSmall,         // fewer than 2 values per quantity
        TooManyPoints,        // more than kMaxGridPoints
        TooManySamples,       // more than kMaxSamples
        DcrInvalid,           // not a resistance of 0 ohm or more
        AccuracyInvalid,      // not 0 % or more
        DelayInvalid,         // not from 0 to kMaxDelayNs
    };
    TKind kind;
    TQuantity quantity = TQuantity::V_in;
    double value = 0;  // the tolerance that is out of range
};

std::optional<TSettingsProblem> SettingsProblem(const TDesignState& nominal, const TAnalysisSettings& settings);
