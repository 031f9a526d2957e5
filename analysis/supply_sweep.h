#pragma once
// The design against its supply voltage, for plots: V_in alone taken over
// its range in even steps with every other quantity at its nominal value
// (f_sw, duty, efficiency, I_led_real), and the band of I_led_real that the
// other ranges and tolerances of the settings give at each V_in (the
// minimum and maximum over their grid, V_in held).

#include <optional>
#include <vector>

#include "analysis/analysis_settings.h"
#include "analysis/work_split.h"

struct TSupplyPoint {
    double V_in;
    double f_sw, duty, efficiency, I_led_real;  // at the nominal design
    double I_led_low, I_led_high;  // over the grid of the other quantities; NaN where none is finite
};

struct TSupplySweep {
    std::vector<TSupplyPoint> points;  // by rising V_in, both ends included
    double V_in_now;                   // the design's V_in
    double f_max, testLimit;           // kHz: the device's f_max and the pass's test limit
    double I_led;                      // A: the target
    double bandLow, bandHigh;          // A: I_led ∓ the current accuracy
};

// Values across the plots: 200 steps.
inline constexpr int kSupplySweepPoints = 201;

// The V_in range of the plots: the settings' V_in range where it is varied,
// else the device's supply range.
TRange SupplySweepRange(const TDesignState& nominal, const TAnalysisSettings& settings);

// The settings must pass SettingsProblem. nullopt when control's cancel
// flag stopped the run.
std::optional<TSupplySweep> SweepSupply(const TDesignState& nominal, const TAnalysisSettings& settings,
                                        int count = kSupplySweepPoints, const TAnalysisControl& control = {});
