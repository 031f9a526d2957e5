#pragma once
// The design against its supply voltage, for plots: V_in alone taken over
// its range in even steps with every other quantity at its nominal value
// (f_sw, duty, efficiency, I_led_real, only where the design operates),
// and the band of I_led_real that the other ranges and tolerances of the
// settings give (its minimum and maximum over their grid at one V_in,
// over the points that operate there).
//
// The band costs the other quantities' grid at each V_in value. Where that
// stays small beside the analysis itself it is taken at every step of the
// plot; otherwise the analysis gathers it in its own walk, at its grid's
// V_in values (or at the one V_in it holds).

#include <optional>
#include <vector>

#include "analysis/analyse.h"
#include "analysis/analysis_settings.h"
#include "analysis/work_split.h"

struct TSupplyPoint {
    double V_in;
    bool operating;  // the nominal design has its headroom here
    double f_sw, duty, efficiency, I_led_real;  // at the nominal design; NaN where it does not operate
};

struct TSupplySweep {
    std::vector<TSupplyPoint> points;  // by rising V_in, both ends included
    std::vector<TCurrentBand> band;    // by rising V_in
    double V_in_now;                   // the design's V_in
    double V_in_min, V_in_max;         // V: the device's supply range
    double headroomLimit;              // V: below it the nominal design does not regulate
    double f_max, testLimit;           // kHz: the device's f_max and the pass's test limit
    double I_led;                      // A: the target
    double bandLow, bandHigh;          // A: I_led ∓ the current accuracy
};

// Values across the plots: 200 steps.
inline constexpr int kSupplySweepPoints = 201;

// The V_in range of the plots: the settings' V_in range where it is varied,
// else the device's supply range.
TRange SupplySweepRange(const TDesignState& nominal, const TAnalysisSettings& settings);

// Whether the band can be taken at every step of the plot: its cost, the
// other quantities' grid at each step, stays within half the analysis's
// grid or 100,000 points.
bool BandAtEveryStep(const TDesignState& nominal, const TAnalysisSettings& settings, int count = kSupplySweepPoints);

// The settings must pass SettingsProblem. analysed: the analysis of the same
// design and settings, run with TAnalysisExtras::currentBySupply where
// BandAtEveryStep is false. nullopt when control's cancel flag stopped the run.
std::optional<TSupplySweep> SweepSupply(const TDesignState& nominal, const TAnalysisSettings& settings,
                                        const TAnalysis& analysed, int count = kSupplySweepPoints,
                                        const TAnalysisControl& control = {});
