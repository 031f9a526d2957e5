#pragma once
// A simulated waveform and what is measured on it over whole steady-state
// periods.

#include <string>
#include <vector>

struct TWaveform {
    std::vector<double> t;    // µs
    std::vector<double> i_L;  // A, inductor current
    std::vector<double> on;   // 1 while the switch is on, 0 while off
};

struct TMeasured {
    double f_sw = 0;      // kHz
    double duty = 0;      // %
    double I_peak = 0;    // A
    double I_valley = 0;  // A
    double I_pp = 0;      // A
    double I_avg = 0;     // A
    int periods = 0;      // whole periods measured
};

// Periods run from one upward crossing of the mid current to the next
// (re-armed only below a quarter of the ripple, so that the sub-µA wiggles
// at the corners do not count), leaving out the first settleCrossings. f_sw
// and duty come from the whole run of periods, the currents from each
// period's extremes and charge, averaged. Returns an empty text on success,
// otherwise why nothing can be measured.
std::string MeasureWaveform(const TWaveform& waveform, int settleCrossings, TMeasured& measured);
