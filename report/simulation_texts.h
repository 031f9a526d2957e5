#pragma once
// The circuit simulation for a person: the measured figures beside the
// closed form and the design formulas, and the simulated inductor current
// as a plot description.

#include <memory>

#include "analysis/circuit_prediction.h"
#include "design/design_state.h"
#include "report/plot.h"
#include "report/report.h"
#include "simulation/waveform.h"

// The closed form's and the design formulas' figures in the measured form.
TMeasured PredictedFigures(const TCircuitPrediction& prediction);
TMeasured IdealFigures(const TDesignState& design);

// "Simulated, closed form, design formulas": one row per figure (f_sw, duty,
// I_peak, I_valley, I_pp, I_avg) with six significant digits and the
// deviations from the simulation in %.
TReportTable SimulationTable(const TMeasured& simulated, const TMeasured& predicted, const TMeasured& ideal,
                             const TNumberFormat& format);

// The inductor current from the start through the measured periods, the
// comparator's threshold currents as dashed lines, and the spans in which
// the switch is on shaded.
std::shared_ptr<const TPlot> SimulatedCurrentPlot(const TWaveform& waveform, const TDesignState& design,
                                                  double delayNs, const TNumberFormat& format);
