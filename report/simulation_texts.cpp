/*
 * Turns a circuit simulation into report material. The closed-form prediction and the design state
 * are first recast as TMeasured, so one table can set all three side by side. SimulationTable
 * reads each figure through the member pointers in kFigures, so an entry added there gets a row
 * without further code. The simulated waveform becomes a plot with threshold lines, shaded
 * on-spans and a spoken summary.
 */
#include "report/simulation_texts.h"

#include <algorithm>
#include <cmath>

#include "report/number_texts.h"

namespace {

// One table row: value points at the TMeasured member that is read from each of the three inputs
// alike.
struct TFigure {
    const char* name;  // for a person
    const char* unit;
    double TMeasured::*value;
};

// The order here is the row order of the table; each entry must name a double member of TMeasured.
constexpr TFigure kFigures[] = {
    {"switching frequency f_sw", "kHz", &TMeasured::f_sw},
    {"duty cycle duty", "%", &TMeasured::duty},
    {"peak current I_peak", "A", &TMeasured::I_peak},
    {"valley current I_valley", "A", &TMeasured::I_valley},
    {"ripple current I_pp", "A", &TMeasured::I_pp},
    {"average current I_avg", "A", &TMeasured::I_avg},
};

}  // namespace

TMeasured PredictedFigures(const TCircuitPrediction& p) {
    // The six figures fill TMeasured's first members in the order kFigures reads them; the
    // seventh, 0, is a member no row shows.
    return {p.f_sw, p.duty, p.I_peak, p.I_valley, p.I_pp, p.I_avg, 0};
}

TMeasured IdealFigures(const TDesignState& s) {
    // The design state holds no valley current, so it is derived as the lower threshold voltage
    // over R_sense, e.g. 0.18 V / 0.5 Ohm = 0.36 A.
    return {s.f_sw, s.duty, s.I_sense_peak, s.V_sense_low / s.R_sense, s.I_led_pp, s.I_led_real, 0};
}

TReportTable SimulationTable(const TMeasured& simulated, const TMeasured& predicted, const TMeasured& ideal,
                             const TNumberFormat& format) {
    TReportTable t{"Simulated, closed form, design formulas",
                   {"", "simulated", "closed form", "deviation", "design formulas", "deviation"},
                   {},
                   {}};
    const double scale = simulated.I_peak;  // a valley of zero has no relative deviation
    for (const TFigure& f : kFigures) {
        const double sim = simulated.*f.value;
        // Both deviations compare against the simulated value and share the one scale of the
        // simulated peak.
        t.rows.push_back({f.name, PreciseText(sim, f.unit, format), PreciseText(predicted.*f.value, f.unit, format),
                          DeviationText(predicted.*f.value, sim, scale, format),
                          PreciseText(ideal.*f.value, f.unit, format),
                          DeviationText(ideal.*f.value, sim, scale, format)});
    }
    return t;
}

std::shared_ptr<const TPlot> SimulatedCurrentPlot(const TWaveform& w, const TDesignState& design, double delayNs,
                                                  const TNumberFormat& format) {
    auto plot = std::make_shared<TPlot>();
    plot->id = TPlotId::Waveform;
    plot->title = "Simulated inductor current";
    // The threshold currents are the comparator voltages over R_sense; top starts at the upper one
    // so its dashed line always lies inside the y axis.
    const double high = design.V_sense_high / design.R_sense, low = design.V_sense_low / design.R_sense;
    // An empty waveform gives an axis end of 1 instead of reading back() of an empty vector.
    double top = high, bottom = 0, end = w.t.empty() ? 1 : w.t.back();
    TSeries current{"inductor current", TSeriesStyle::Curve, {}, {}, 0};
    current.points.reserve(w.t.size());
    for (std::size_t k = 0; k < w.t.size(); ++k) {
        current.points.push_back({w.t[k], w.i_L[k]});
        top = std::max(top, w.i_L[k]);
    }
    // The spans of the switch's on-time: the first carries the label.
    for (std::size_t k = 0; k < w.t.size();) {
        // on is the switch control (1 on, 0 off); each maximal run of samples at or above 0.5
        // becomes one span from its first to its last sample time.
        if (w.on[k] < 0.5) {
            ++k;
            continue;
        }
        std::size_t stop = k;
        while (stop + 1 < w.t.size() && w.on[stop + 1] >= 0.5) ++stop;
        plot->spans.push_back({w.t[k], w.t[stop], plot->spans.empty() ? "switch on" : ""});
        k = stop + 1;
    }
    plot->x = NiceAxis("time (\u00b5s)", 0, end);
    plot->y = NiceAxis("inductor current (A)", bottom, top * 1.05);
    // The top, with 5 % headroom, is rounded up to a whole tick; the 1e-9 keeps a top already on a
    // tick, e.g. 4.0000000001 ticks, at 4 rather than 5.
    plot->y.high = std::ceil(plot->y.high / plot->y.tick - 1e-9) * plot->y.tick;
    // The threshold lines run across the whole time axis; only the first has a legend name, and
    // the current is listed last.
    plot->series = {{"thresholds V_sense / R_sense", TSeriesStyle::DashedLimit, {{0, high}, {end, high}}, {}, 1},
                    {"", TSeriesStyle::DashedLimit, {{0, low}, {end, low}}, {}, 1},
                    std::move(current)};
    // The peak named is top: the largest simulated sample, or the upper threshold if no sample
    // exceeds it.
    plot->words = "From the start through the measured periods with a comparator delay of " +
                  SettingText(delayNs, format) + " ns: the current rises from 0 to the upper threshold current " +
                  ValueText(high, "A", format) + " and then swings about the thresholds (lower " +
                  ValueText(low, "A", format) + "), peaking at " + ValueText(top, "A", format) + ".";
    return plot;
}
