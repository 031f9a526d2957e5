#pragma once
// The design analysis: a design over its supply range and part
// tolerances. Over a grid of points: every result's nominal value, minimum
// and maximum among the points that operate and where each is reached, and
// how often each check fails; the tornado of the quantities that move the
// LED current, the frequency and the efficiency most; and optionally a
// Monte Carlo run.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "analysis/analysis_settings.h"
#include "analysis/monte_carlo.h"
#include "analysis/point_model.h"
#include "analysis/quantities.h"
#include "analysis/sensitivity.h"
#include "analysis/work_split.h"

struct TValueAt {
    double value;
    TPoint at;  // the first point in grid order that reaches it
};

struct TResultSummary {
    double nominal;
    // Over the finite values at operating points; nullopt where there is none.
    std::optional<TValueAt> min, max;
};

struct TCheckSummary {
    std::uint64_t count = 0;
    std::optional<TPoint> first;
    std::optional<TPointOutcome> atFirst;  // the results at the first failing point
};

// The LED current's spread at one supply voltage: the smallest and largest
// finite I_led_real over the operating points there; NaN where none is.
struct TCurrentBand {
    double V_in, low, high;
};

struct TAnalysis {
    std::array<TRange, kQuantityCount> ranges;
    int gridSize;
    std::uint64_t points;
    std::uint64_t operatingPoints;
    std::uint64_t failingDesignPoints;  // points failing any of kDesignChecks
    TPoint nominalPoint;
    std::array<TResultSummary, kResultCount> results;
    std::array<TCheckSummary, kCheckCount> checks;
    TSensitivity sensitivity;
    std::optional<TMonteCarlo> monteCarlo;
    // With TAnalysisExtras::currentBySupply: one band at each of the grid's V_in values.
    std::vector<TCurrentBand> currentBySupply;
};

// What a run gathers or does besides the analysis.
struct TAnalysisExtras {
    bool currentBySupply = false;
    // Called with every grid point in grid order; the walk then runs on
    // the calling thread alone.
    std::function<void(const TPoint&, const TPointOutcome&)> visit;
    bool sensitivityAndMonteCarlo = true;
};

// nominal: the design state as a pass left it. The settings must pass
// SettingsProblem. nullopt when control's cancel flag stopped the run.
std::optional<TAnalysis> Analyse(const TDesignState& nominal, const TAnalysisSettings& settings,
                                 const TAnalysisControl& control = {}, const TAnalysisExtras& extras = {});

// Every grid point with its results and failed checks, in grid order.
void ForEachGridPoint(const TDesignState& nominal, const TAnalysisSettings& settings,
                      const std::function<void(const TPoint&, const TPointOutcome&)>& visit);
