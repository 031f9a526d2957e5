/*
 * Measures switching frequency, duty and inductor-current figures from a sampled waveform.
 * MeasureWaveform takes the ripple's extremes from the later half of the samples, finds period
 * boundaries with Crossings, drops the settling ones, and walks the remaining periods with
 * Integrate. Integrate shares one sample index across calls, so the samples are scanned once in
 * total. Each of these relies on At, which interpolates linearly between samples j - 1 and j.
 */
#include "simulation/waveform.h"

#include <algorithm>

namespace {

// Figures of one period; peak and valley start at the current interpolated at the period's start.
struct TSpan {
    double charge = 0;  // A·µs
    double onTime = 0;  // µs
    double peak = 0, valley = 0;
};

// Needs j >= 1 and t[j] != t[j - 1]; e.g. values 0 and 2 at times 1 and 3 give 1 at time 2.
double At(const std::vector<double>& values, const std::vector<double>& t, std::size_t j, double time) {
    return values[j - 1] + (values[j] - values[j - 1]) * (time - t[j - 1]) / (t[j] - t[j - 1]);
}

// Upward crossings of the mid current, interpolated linearly.
std::vector<double> Crossings(const TWaveform& w, double mid, double rearm) {
    std::vector<double> times;
    bool armed = false;
    for (std::size_t j = 1; j < w.t.size(); ++j) {
        // A crossing counts only once the current has dropped below rearm since the previous one,
        // so repeated passes across mid near a corner count once. Samples whose time does not
        // increase yield no crossing.
        if (w.i_L[j] < rearm) armed = true;
        if (armed && w.i_L[j - 1] < mid && w.i_L[j] >= mid && w.t[j] > w.t[j - 1]) {
            times.push_back(w.t[j - 1] + (mid - w.i_L[j - 1]) / (w.i_L[j] - w.i_L[j - 1]) * (w.t[j] - w.t[j - 1]));
            armed = false;
        }
    }
    return times;
}

// Charge, on-time and extremes from a to b; j is the first sample after a
// and is left at the first sample after b.
TSpan Integrate(const TWaveform& w, double a, double b, std::size_t& j) {
    TSpan span;
    span.peak = span.valley = At(w.i_L, w.t, j, a);
    // Each step takes the part of [t[j-1], t[j]] that lies inside [a, b], and adds the trapezoid
    // of the interpolated current over it to the charge.
    for (; j < w.t.size() && w.t[j - 1] < b; ++j) {
        if (w.t[j] <= w.t[j - 1]) continue;
        const double from = std::max(w.t[j - 1], a), to = std::min(w.t[j], b);
        if (to <= from) continue;
        span.charge += (At(w.i_L, w.t, j, from) + At(w.i_L, w.t, j, to)) / 2 * (to - from);
        const double onFrom = At(w.on, w.t, j, from), onTo = At(w.on, w.t, j, to);
        if (onFrom >= 0.5 && onTo >= 0.5) span.onTime += to - from;
        else if (onFrom >= 0.5 || onTo >= 0.5) {
            const double switched = from + (0.5 - onFrom) / (onTo - onFrom) * (to - from);
            span.onTime += onFrom >= 0.5 ? switched - from : to - switched;
        }
        // Only samples that lie inside the span update the extremes; the interpolated current at b
        // is not included.
        if (w.t[j] <= b) {
            span.peak = std::max(span.peak, w.i_L[j]);
            span.valley = std::min(span.valley, w.i_L[j]);
        }
    }
    // The loop ends one past the sample that passed b; stepping back leaves j at the first sample
    // after b, which is where the next period, starting at b, must begin.
    if (j > 1 && j <= w.t.size() && w.t[j - 1] > b) --j;
    return span;
}

}  // namespace

std::string MeasureWaveform(const TWaveform& w, int settleCrossings, TMeasured& measured) {
    if (w.t.size() < 3 || w.i_L.size() != w.t.size() || w.on.size() != w.t.size())
        return "the simulation left no waveform";
    // The extremes of the later half, which has settled.
    const auto half = w.i_L.begin() + static_cast<std::ptrdiff_t>(w.i_L.size() / 2);
    const auto [low, high] = std::minmax_element(half, w.i_L.end());
    // The negated comparison also rejects NaN extremes.
    if (!(*high > *low)) return "the current does not ripple: the switch does not switch";
    const double mid = (*high + *low) / 2;
    // e.g. low 1 A and high 3 A give mid 2 A and rearm 1.5 A.
    std::vector<double> crossings = Crossings(w, mid, *low + (*high - *low) / 4);
    // After dropping settleCrossings, two crossings must remain to bound one whole period.
    if (crossings.size() < static_cast<std::size_t>(settleCrossings) + 2)
        return "the simulation holds less than one whole steady-state period";
    crossings.erase(crossings.begin(), crossings.begin() + settleCrossings);

    TMeasured m;
    m.periods = static_cast<int>(crossings.size()) - 1;
    std::size_t j = 1;
    while (w.t[j] <= crossings.front()) ++j;
    double onTime = 0, peaks = 0, valleys = 0, charge = 0;
    for (int k = 0; k < m.periods; ++k) {
        const TSpan span = Integrate(w, crossings[k], crossings[k + 1], j);
        onTime += span.onTime;
        charge += span.charge;
        peaks += span.peak;
        valleys += span.valley;
    }
    const double length = crossings.back() - crossings.front();  // µs
    // Times are in µs, so periods per µs times 1000 gives kHz; e.g. 10 periods over 20 µs give 500
    // kHz.
    m.f_sw = 1000 * m.periods / length;
    m.duty = 100 * onTime / length;
    // Duty and I_avg come from totals over the whole run, while peak and valley are the means of
    // the per-period extremes.
    m.I_peak = peaks / m.periods;
    m.I_valley = valleys / m.periods;
    m.I_pp = m.I_peak - m.I_valley;
    m.I_avg = charge / length;
    measured = m;
    return "";
}
