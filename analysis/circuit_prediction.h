#pragma once
// The steady state of the real circuit in closed form: a hysteretic
// step-down LED driver whose comparator switches t_d after the sense
// voltage crosses a threshold, with the switch and sense drops at the
// actual inductor current and the exponential segments these drops give.
// The derivation is in docs/circuit-model.md.

#include "design/design_state.h"

// The parts of the circuit: V, ohm, L in µH.
struct TCircuitParts {
    double V_in = 0;
    double V_led = 0;
    double V_f = 0;
    double R_sense = 0;
    double L = 0;
    double V_sense_high = 0;
    double V_sense_low = 0;
    double R_switch = 0;
};

struct TCircuitPrediction {
    // False when the current cannot reach the upper threshold (or, after
    // the switch opens, the lower one): the circuit does not switch, and
    // every number below is NaN.
    bool regulates = false;
    // The diode blocks before the switch closes again: the current rests
    // at zero for part of the period and I_valley is 0.
    bool discontinuous = false;
    double f_sw = 0;      // kHz
    double duty = 0;      // %
    double I_peak = 0;    // A
    double I_valley = 0;  // A
    double I_pp = 0;      // A
    double I_avg = 0;     // A
    double T_on = 0;      // µs
    double T_off = 0;     // µs
};

// The parts a design state describes: its inputs and its device's comparator.
TCircuitParts CircuitPartsOf(const TDesignState& s);

// Why parts are no circuit.
enum class TCircuitPartsProblem {
    None,
    NotFinite,                 // a part's value is not a finite number
    SenseResistorNotPositive,  // R_sense not above 0
    InductanceNotPositive,     // L not above 0
    SwitchResistanceNegative,  // R_switch below 0
    ThresholdsNotOrdered,      // not 0 < V_sense_low < V_sense_high
};
TCircuitPartsProblem CircuitPartsProblem(const TCircuitParts& parts);

// The steady state for a comparator delay of delay_ns (>= 0). Parts with a
// problem give a prediction that does not regulate.
TCircuitPrediction PredictCircuit(const TCircuitParts& parts, double delay_ns);
