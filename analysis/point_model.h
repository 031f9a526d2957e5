#pragma once
// The circuit at one point of the analysis: the nominal design with the
// point's seven values put in, evaluated with the converter formulas
// (no clamping, no text rounding, no messages: the physical values), then
// the part stresses, the conduction losses and the checks. With a
// comparator delay in the settings, the frequency, duty cycle, ripple, peak
// and average current are the real circuit's steady state in closed form
// instead (analysis/circuit_prediction.h), and the stresses follow them.

#include <optional>

#include "analysis/analysis_settings.h"
#include "design/design_state.h"
#include "analysis/quantities.h"

struct TPointOutcome {
    TResults results;
    TCheckSet failed = 0;
};

class TPointModel {
public:
    TPointModel(const TDesignState& nominal, const TAnalysisSettings& settings);

    TPointOutcome Evaluate(const TPoint& point) const;

private:
    TDesignState nominal_;
    double dcr_;
    std::optional<double> delayNs_;
    long double currentBand_;  // (P / 100) × I_led
    double vinMin_, vinMax_, fMax_, testLimit_;
};
