#pragma once
// The designed circuit as a SPICE netlist for ngspice, as text. How the
// netlist keeps the simulation exact is told in docs/circuit-model.md.

#include <string>

#include "analysis/circuit_prediction.h"

// Whole steady-state periods measured unless asked otherwise.
inline constexpr int kDefaultPeriods = 40;
// Upward crossings of the mid current left out before measuring: the first
// rise starts below the steady valley.
inline constexpr int kSettleCrossings = 2;
// The largest time step is the period over this.
inline constexpr int kStepsPerPeriod = 20;

// The vectors a run leaves: time (s), inductor current (A), switch control (1 on, 0 off).
inline constexpr const char* kTimeVector = "time";
inline constexpr const char* kInductorCurrentVector = "l1#branch";
inline constexpr const char* kSwitchVector = "gate";

struct TNetlistTiming {
    double period = 0;   // s, the predicted period (or, where the circuit does not switch, its time scale)
    double stop = 0;     // s, the length of the run
    double maxStep = 0;  // s
};

// The run that leaves `periods` whole periods after the settling ones.
TNetlistTiming NetlistTiming(const TCircuitParts& parts, double delay_ns, int periods,
                             int stepsPerPeriod = kStepsPerPeriod);

// The circuit and its transient analysis, without a .control block: what
// the embedded simulator loads and runs itself. parts must have no
// CircuitPartsProblem, delay_ns >= 0, periods >= 1.
std::string CircuitNetlist(const TCircuitParts& parts, double delay_ns, int periods = kDefaultPeriods,
                           int stepsPerPeriod = kStepsPerPeriod);

// The same with a .control block that runs it and prints the six measured
// values: `ngspice -b FILE` takes it as it is.
std::string BatchNetlist(const TCircuitParts& parts, double delay_ns, int periods = kDefaultPeriods);
