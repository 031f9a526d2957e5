/*
 * Puts the supply sweep and the sensitivity analysis into sentences. Runs groups consecutive sweep
 * points that pass a test into V_in ranges, Extreme and Extremes find the lowest and highest
 * finite values, and Nearest picks the point that stands for the design's own supply. The public
 * functions chain these into fixed sentence orders; the four plot texts read sweep.points.front()
 * and so need at least one point.
 */
#include "report/supply_sweep_text.h"

#include <cmath>
#include <functional>
#include <vector>

#include "report/analysis_text.h"

namespace {

using TPick = double TSupplyPoint::*;

// Supply voltages always show two decimals, e.g. "V_in 6.00 V".
std::string Supply(double vin, const TNumberFormat& format) {
    return "V_in " + FormatNumber(vin, TMask::Fixed2, format) + " V";
}

// "V_in 6.00 V to 20.00 V" for each run of points that satisfy test, joined by "and".
std::string Runs(const TSupplySweep& sweep, const std::function<bool(const TSupplyPoint&)>& test,
                 const TNumberFormat& format) {
    std::string out;
    const auto& p = sweep.points;
    // k skips points that fail the test; end then extends while the next point passes too. With
    // passes at 6, 7, 8 and 15 V the text is "V_in 6.00 V to 8.00 V and V_in 15.00 V"; runs follow
    // the order of sweep.points.
    for (std::size_t k = 0; k < p.size();) {
        if (!test(p[k])) {
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end + 1 < p.size() && test(p[end + 1])) ++end;
        if (!out.empty()) out += " and ";
        // A run of one point names a single voltage; only a longer run adds " to " and its last
        // voltage.
        out += Supply(p[k].V_in, format) + (end > k ? " to " + FormatNumber(p[end].V_in, TMask::Fixed2, format) + " V"
                                                    : std::string());
        k = end + 1;
    }
    return out;
}

const TSupplyPoint* Extreme(const TSupplySweep& sweep, TPick pick, bool highest) {
    const TSupplyPoint* best = nullptr;
    for (const TSupplyPoint& p : sweep.points) {
        // Non-finite values are skipped, and only a strictly greater or smaller value replaces
        // best, so ties keep the first point; null comes back when no value is finite.
        if (!std::isfinite(p.*pick)) continue;
        if (!best || (highest ? p.*pick > best->*pick : p.*pick < best->*pick)) best = &p;
    }
    return best;
}

// "over V_in 6.00 V to 20.00 V: lowest 280.0 kHz at V_in 6.00 V, highest ..."
std::string Extremes(const TSupplySweep& sweep, TPick lowPick, TPick highPick, std::string_view unit,
                     const TNumberFormat& format) {
    // The low and the high may read different members, so the LED current pairs its lowest lower
    // bound with its highest upper bound.
    const TSupplyPoint* low = Extreme(sweep, lowPick, false);
    const TSupplyPoint* high = Extreme(sweep, highPick, true);
    // The range named is that of the first and last points, whatever their values.
    const std::string range = "over V_in " + FormatNumber(sweep.points.front().V_in, TMask::Fixed2, format) +
                              " V to " + FormatNumber(sweep.points.back().V_in, TMask::Fixed2, format) + " V";
    if (!low || !high) return range + ": no finite value";
    return range + ": lowest " + ValueText(low->*lowPick, unit, format) + " at " + Supply(low->V_in, format) +
           ", highest " + ValueText(high->*highPick, unit, format) + " at " + Supply(high->V_in, format);
}

std::string Extremes(const TSupplySweep& sweep, TPick pick, std::string_view unit, const TNumberFormat& format) {
    return Extremes(sweep, pick, pick, unit, format);
}

std::string AtPresent(const TSupplySweep& sweep, double value, std::string_view unit, const TNumberFormat& format) {
    // The voltage named is V_in_now itself, not that of the point the caller took the value from.
    return "At the design's " + Supply(sweep.V_in_now, format) + ": " + ValueText(value, unit, format) + ".";
}

// The design's own values are those of the pass, found at the point nearest V_in_now.
const TSupplyPoint& Nearest(const TSupplySweep& sweep) {
    const TSupplyPoint* best = &sweep.points.front();
    for (const TSupplyPoint& p : sweep.points)
        if (std::fabs(p.V_in - sweep.V_in_now) < std::fabs(best->V_in - sweep.V_in_now)) best = &p;
    return *best;
}

std::string Limit(const TSupplySweep& sweep, double limit, const std::string& name, const TNumberFormat& format) {
    // Equal to the limit is not above it.
    const std::string runs = Runs(sweep, [limit](const TSupplyPoint& p) { return p.f_sw > limit; }, format);
    const std::string what = name + " " + ValueText(limit, "kHz", format);
    return runs.empty() ? "Never above " + what + "." : "Above " + what + " for " + runs + ".";
}

}  // namespace

std::string FrequencyPlotText(const TSupplySweep& sweep, const TNumberFormat& format) {
    // The second limit compared is sweep.testLimit; the phrase naming it is fixed text.
    return "Switching frequency f_sw with the nominal parts " + Extremes(sweep, &TSupplyPoint::f_sw, "kHz", format) + ". " +
           Limit(sweep, sweep.f_max, "f_max", format) + " " +
           Limit(sweep, sweep.testLimit, "the test limit 1.15 \u00d7 f_max", format) + " " +
           AtPresent(sweep, Nearest(sweep).f_sw, "kHz", format);
}

std::string DutyPlotText(const TSupplySweep& sweep, const TNumberFormat& format) {
    return "Duty cycle with the nominal parts " + Extremes(sweep, &TSupplyPoint::duty, "%", format) + ". " +
           AtPresent(sweep, Nearest(sweep).duty, "%", format);
}

std::string EfficiencyPlotText(const TSupplySweep& sweep, const TNumberFormat& format) {
    return "Efficiency with the nominal parts (conduction losses only) " + Extremes(sweep, &TSupplyPoint::efficiency, "%", format) + ". " +
           AtPresent(sweep, Nearest(sweep).efficiency, "%", format);
}

std::string LedCurrentPlotText(const TSupplySweep& sweep, const TNumberFormat& format) {
    std::string out = "LED current I_led_real under the tolerances " +
                      Extremes(sweep, &TSupplyPoint::I_led_low, &TSupplyPoint::I_led_high, "A", format) + ". ";
    out += "Target I_led " + ValueText(sweep.I_led, "A", format) + ", accuracy band " +
           ValueText(sweep.bandLow, "A", format) + " to " + ValueText(sweep.bandHigh, "A", format) + ". ";
    const std::string outside = Runs(
        sweep,
        [&sweep](const TSupplyPoint& p) {
            // A point is outside when either bound leaves the band; a NaN bound counts as outside
            // too, since its comparisons fail.
            return !(p.I_led_low >= sweep.bandLow && p.I_led_high <= sweep.bandHigh);
        },
        format);
    out += outside.empty() ? "Inside the band everywhere. " : "Leaves the band for " + outside + ". ";
    const TSupplyPoint& now = Nearest(sweep);
    // The bounds and nominal come from the nearest point, while the voltage named is V_in_now.
    return out + "At the design's " + Supply(sweep.V_in_now, format) + ": " + ValueText(now.I_led_low, "A", format) +
           " to " + ValueText(now.I_led_high, "A", format) + ", nominal " + ValueText(now.I_led_real, "A", format) +
           ".";
}

std::string TornadoText(const TAnalysis& analysis, std::size_t k, const TNumberFormat& format) {
    // k indexes kSensitivityResults and analysis.sensitivity alike; the nominal is found in
    // analysis.results at the result's own index.
    const std::string name(ResultName(kSensitivityResults[k]));
    const std::string unit(ResultUnit(kSensitivityResults[k]));
    const std::vector<TSensitivityRow>& rows = analysis.sensitivity[k];
    if (rows.empty()) return "Sensitivity of " + name + ": nothing is varied.";
    std::string out = "Sensitivity of " + name + " (nominal " +
                      ValueText(analysis.results[IndexOf(kSensitivityResults[k])].nominal, unit, format) +
                      "), each varied quantity alone over its range, largest swing first: ";
    // Rows are written in the order given; nothing here sorts them by swing.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TSensitivityRow& row = rows[r];
        out += (r ? "; " : "") + std::string(QuantityName(row.quantity)) + " ";
        // A row without min reads "no finite value"; whenever min is set, max is dereferenced too.
        if (!row.min) {
            out += "no finite value";
            continue;
        }
        out += ValueText(*row.min, unit, format) + " to " + ValueText(*row.max, unit, format) + " (swing " +
               ValueText(*row.max - *row.min, unit, format) + ")";
    }
    return out + ".";
}
