#pragma once
// One run of the design analysis as the window shows it and the reports
// print it: the worst case over the grid, the design against its supply
// voltage, and the standard parts to buy.

#include <optional>

#include "analysis/design_input.h"
#include "analysis/part_suggestions.h"
#include "analysis/supply_sweep.h"
#include "analysis/worst_case.h"

struct TDesignAnalysis {
    TDesignState nominal;  // as the last pass left it
    TAnalysisSettings settings;
    TAnalysis worstCase;
    TSupplySweep supply;
    TSuggestion parts;  // of the design as entered
};

// nominal: the design state a pass left; input: the same design as
// entered (the device and the six texts), for the parts. The settings must
// pass SettingsProblem. nullopt when control's cancel flag stopped the run.
std::optional<TDesignAnalysis> AnalyseDesign(const TDesignState& nominal, const TDesignInput& input,
                                             const TAnalysisSettings& settings, const TAnalysisControl& control = {});
