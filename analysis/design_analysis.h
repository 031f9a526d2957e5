#pragma once
// One run of the design analysis as the window shows it and the reports
// print it: the worst case over the grid, the design against its supply
// voltage, and the standard parts to buy, each judged over the ranges.

#include <optional>

#include "analysis/analyse.h"
#include "analysis/design_input.h"
#include "analysis/part_suggestions.h"
#include "analysis/supply_sweep.h"

// The nominal design at one supply voltage of the range.
struct TSupplyCase {
    enum class TWhich { Minimum, Nominal, Maximum };
    TWhich which;
    double V_in;
    TPointOutcome outcome;
    bool operating;
};

struct TDesignAnalysis {
    TDesignState nominal;  // as the last pass left it
    TAnalysisSettings settings;
    TAnalysis worstCase;
    TSupplySweep supply;
    TSuggestion parts;  // of the design as entered, with the settings' ranges
    // At the V_in range's minimum, the design's V_in and the maximum (the
    // design's V_in alone where the range is not varied).
    std::vector<TSupplyCase> cases;
};

// The cases of a design and its settings.
std::vector<TSupplyCase> SupplyCases(const TDesignState& nominal, const TAnalysisSettings& settings);

// nominal: the design state a pass left; input: the same design as
// entered (the device and the six texts), for the parts. The settings must
// pass SettingsProblem. nullopt when control's cancel flag stopped the run.
std::optional<TDesignAnalysis> AnalyseDesign(const TDesignState& nominal, const TDesignInput& input,
                                             const TAnalysisSettings& settings, const TAnalysisControl& control = {},
                                             const TAnalysisExtras& extras = {});
