#pragma once
// The transient simulation of the designed circuit in the embedded ngspice.
// ngspice is one instance per process and must never be called from two
// threads, so one owner thread loads it (at the first run) and serves the
// runs of all TSimulator objects in turn.

#include <atomic>
#include <string>

#include "analysis/circuit_prediction.h"
#include "simulation/netlist.h"
#include "simulation/waveform.h"

struct TSimulationRequest {
    TCircuitParts parts;
    double delay_ns = 0;
    int periods = kDefaultPeriods;  // whole steady-state periods to measure
};

struct TSimulationResult {
    bool ok = false;
    std::string error;  // one line when not ok; "cancelled" for a cancelled run
    TMeasured measured;
    // From the start through the measured periods.
    TWaveform waveform;
};

inline constexpr const char* kCancelledText = "cancelled";

// Why parts make no circuit, in one line for a person; empty for None.
std::string CircuitPartsProblemText(TCircuitPartsProblem problem);

class TSimulator {
public:
    // Runs the request on the owner thread and waits for it; any thread may
    // call it. Setting *cancel stops the run within milliseconds. Without
    // the library every run answers with one line that says so.
    TSimulationResult Run(const TSimulationRequest& request, const std::atomic<bool>* cancel = nullptr) const;

    // Runs a netlist as it is (its own analysis, no .control block): the
    // result holds ngspice's error, or the waveform of the vectors named in
    // simulation/netlist.h as far as the netlist has them. Nothing is measured.
    TSimulationResult RunNetlist(const std::string& netlist, const std::atomic<bool>* cancel = nullptr) const;
};
