/*
 * Builds the report's plots from a design analysis. Each TPlotId selects a builder that fills the
 * axes, the shaded spans, the series and a prose summary, using the supply sweep, the worst-case
 * sensitivity rows or the per-supply cases. The plots against V_in share SupplyPlot for the x
 * axis, the spans and the design marker, then add their own series and words. Helpers such as
 * Runs, Extremes and Nearest turn sweep points into text. Non-finite values are skipped
 * throughout, so points where the converter does not regulate leave gaps rather than zeros.
 */
#include "report/analysis_plots.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "report/analysis_text.h"
#include "report/display_names.h"
#include "report/number_texts.h"

namespace {

using TPick = double TSupplyPoint::*;

// The Fixed2 mask with the user's separators gives texts such as "6.00 V" in the words below.
std::string Volts(double v, const TNumberFormat& format) { return FormatNumber(v, TMask::Fixed2, format) + " V"; }
std::string Supply(double vin, const TNumberFormat& format) { return "V_in " + Volts(vin, format); }

// The values the plot must show, for its y axis.
struct TValueRange {
    // The ends mean something only once empty is false.
    double low = 0, high = 0;
    bool empty = true;
    void Take(double v) {
        // NaN and the infinities, which mark points without an operating point, never widen the
        // range.
        if (!std::isfinite(v)) return;
        low = empty ? v : std::min(low, v);
        high = empty ? v : std::max(high, v);
        empty = false;
    }
};

// An axis over the values: from 0 for values that are not negative, else
// from a tick below them; up to the tick above them.
TAxis ValueAxis(std::string title, TValueRange r) {
    // With no values, the axis covers 0 to 1.
    if (r.empty) r = {0, 1, false};
    // Data that is not negative starts at zero: values from 3 to 7 give an axis from 0.
    const double low = r.low >= 0 ? 0 : r.low;
    TAxis axis = NiceAxis(std::move(title), low, r.high);
    // For negative data, low snaps down to a multiple of the tick NiceAxis chose; a tick of 2 and
    // a low of −3 give −4.
    if (r.low < 0) axis.low = std::floor(r.low / axis.tick) * axis.tick;
    // The 1e-9 keeps a high that already sits on a tick from gaining a whole tick through rounding
    // error: 10 with a tick of 2 stays at 10.
    axis.high = std::ceil(axis.high / axis.tick - 1e-9) * axis.tick;
    return axis;
}

// The y axis of a tornado or band plot: a little room around the values.
TAxis PaddedAxis(std::string title, TValueRange r) {
    if (r.empty) r = {0, 1, false};
    double span = r.high - r.low;
    // Equal ends, as with a single value, get a span of 2 % of its size; 0.7 A alone gives a span
    // of 0.014.
    if (span <= 0) span = std::max(std::fabs(r.high), 1e-9) * 0.02;
    // NiceAxis chooses the tick for a range padded by 10 % on each side; the ends are then snapped
    // outward to ticks from a 5 % pad.
    TAxis axis = NiceAxis(std::move(title), r.low - span * 0.1, r.high + span * 0.1);
    axis.low = std::floor((r.low - span * 0.05) / axis.tick) * axis.tick;
    axis.high = std::ceil((r.high + span * 0.05) / axis.tick) * axis.tick;
    // Padding never takes data that is not negative below zero.
    if (r.low >= 0 && axis.low < 0) axis.low = 0;
    return axis;
}

TAxis SupplyAxis(const TSupplySweep& sweep) {
    // Takes the first and last sweep points as the ends of V_in, so the sweep must be non-empty
    // and in rising V_in order.
    return NiceAxis("supply voltage V_in (V)", sweep.points.front().V_in, sweep.points.back().V_in);
}

// The spans of the V_in axis where the design is not in its working range:
// below the headroom limit, and outside the device's supply range.
std::vector<TSpan> Spans(const TSupplySweep& sweep, const std::string& device) {
    const double low = sweep.points.front().V_in, high = sweep.points.back().V_in;
    std::vector<TSpan> spans;
    // The headroom span runs from the start of the sweep up to the limit, cut off at the end of
    // the sweep.
    if (sweep.headroomLimit > low)
        spans.push_back({low, std::min(high, sweep.headroomLimit),
                         "no regulation: V_in below the LED voltage plus headroom"});
    // This span starts where the headroom span ends, so the two never overlap, and it is dropped
    // when the headroom limit already covers V_in_min. With a sweep from 6, a headroom limit of
    // 7.73 and V_in_min 8, the spans are 6–7.73 and 7.73–8.
    if (sweep.V_in_min > low && sweep.V_in_min > sweep.headroomLimit)
        spans.push_back({std::max(low, sweep.headroomLimit), std::min(high, sweep.V_in_min),
                         "below the " + device + " supply range"});
    // The above-range span starts no lower than the sweep start, even when V_in_max lies below it.
    if (sweep.V_in_max < high)
        spans.push_back({std::max(low, sweep.V_in_max), high, "above the " + device + " supply range"});
    return spans;
}

// "V_in 6.00 V to 20.00 V" for each run of points that satisfy test, joined by "and".
std::string Runs(const TSupplySweep& sweep, const std::function<bool(const TSupplyPoint&)>& test,
                 const TNumberFormat& format) {
    std::string out;
    const auto& p = sweep.points;
    // Each run is a longest stretch of neighbouring points that pass the test, and a one-point run
    // shows a single voltage, as in "V_in 6.00 V and V_in 9.00 V to 12.00 V".
    for (std::size_t k = 0; k < p.size();) {
        if (!test(p[k])) {
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end + 1 < p.size() && test(p[end + 1])) ++end;
        if (!out.empty()) out += " and ";
        out += Supply(p[k].V_in, format) + (end > k ? " to " + Volts(p[end].V_in, format) : std::string());
        // The point after the run is known to fail the test, so the scan resumes past it.
        k = end + 1;
    }
    return out;
}

// Gives null when no point has a finite value; the strict comparisons keep the earliest point on
// ties.
const TSupplyPoint* Extreme(const TSupplySweep& sweep, TPick pick, bool highest) {
    const TSupplyPoint* best = nullptr;
    for (const TSupplyPoint& p : sweep.points) {
        if (!std::isfinite(p.*pick)) continue;
        if (!best || (highest ? p.*pick > best->*pick : p.*pick < best->*pick)) best = &p;
    }
    return best;
}

// "Over V_in 6.00 V to 20.00 V; no regulation below 7.73 V."
std::string RangeWords(const TSupplySweep& sweep, const TNumberFormat& format) {
    std::string out = "Over " + Supply(sweep.points.front().V_in, format) + " to " +
                      Volts(sweep.points.back().V_in, format) + ".";
    // The headroom is mentioned only where its limit cuts into the sweep.
    if (sweep.headroomLimit > sweep.points.front().V_in)
        out += " Below " + Volts(sweep.headroomLimit, format) +
               " the converter does not regulate (V_in below the LED voltage plus headroom): no values there.";
    return out;
}

std::string Extremes(const TSupplySweep& sweep, TPick pick, std::string_view unit, const TNumberFormat& format) {
    const TSupplyPoint* low = Extreme(sweep, pick, false);
    const TSupplyPoint* high = Extreme(sweep, pick, true);
    // The two are null together, when no point has a finite value.
    if (!low || !high) return " The design does not operate anywhere on this range.";
    return " Lowest " + ValueText(low->*pick, unit, format) + " at " + Supply(low->V_in, format) + ", highest " +
           ValueText(high->*pick, unit, format) + " at " + Supply(high->V_in, format) + ".";
}

// The design's own values are those of the pass, found at the point nearest V_in_now.
const TSupplyPoint& Nearest(const TSupplySweep& sweep) {
    // The strict comparison keeps the earlier point on ties. The sweep must not be empty.
    const TSupplyPoint* best = &sweep.points.front();
    for (const TSupplyPoint& p : sweep.points)
        if (std::fabs(p.V_in - sweep.V_in_now) < std::fabs(best->V_in - sweep.V_in_now)) best = &p;
    return *best;
}

std::string AtPresent(const TSupplySweep& sweep, double value, std::string_view unit, const TNumberFormat& format) {
    return " At the design's " + Supply(sweep.V_in_now, format) + ": " + ValueText(value, unit, format) + ".";
}

std::string LimitWords(const TSupplySweep& sweep, double limit, const std::string& name, const TNumberFormat& format) {
    // Always tests f_sw against limit, so limit must be a frequency in kHz, as both callers pass.
    const std::string runs = Runs(sweep, [limit](const TSupplyPoint& p) { return p.f_sw > limit; }, format);
    const std::string what = name + " " + ValueText(limit, "kHz", format);
    return runs.empty() ? " Never above " + what + "." : " Above " + what + " for " + runs + ".";
}

std::vector<TXY> Curve(const TSupplySweep& sweep, TPick pick) {
    std::vector<TXY> points;
    for (const TSupplyPoint& p : sweep.points)
        if (std::isfinite(p.*pick)) points.push_back({p.V_in, p.*pick});
    return points;
}

std::vector<TXY> Level(const TSupplySweep& sweep, double value) {
    // A horizontal line across the whole sweep at the given value.
    return {{sweep.points.front().V_in, value}, {sweep.points.back().V_in, value}};
}

// The plot of one result against V_in, with the design's V_in marked.
TPlot SupplyPlot(TPlotId id, const TDesignAnalysis& run, std::string yTitle, TValueRange y) {
    const TSupplySweep& sweep = run.supply;
    TPlot plot;
    plot.id = id;
    plot.title = PlotTitle(id);
    plot.x = SupplyAxis(sweep);
    plot.y = ValueAxis(std::move(yTitle), y);
    // The spans are named with the device's name from its profile.
    plot.spans = Spans(sweep, std::string(ProfileOf(run.nominal.device).name));
    plot.marker = sweep.V_in_now;
    plot.markerName = "design V_in";
    return plot;
}

TPlot FrequencyPlot(const TDesignAnalysis& run, const TNumberFormat& format) {
    const TSupplySweep& sweep = run.supply;
    TValueRange y;
    for (const TSupplyPoint& p : sweep.points) y.Take(p.f_sw);
    // Taking 0 brings the axis down to zero. Taking 5 % above the test limit keeps the dashed test
    // line inside the plot even where f_sw stays well below it.
    y.Take(0);
    y.Take(sweep.testLimit * 1.05);
    TPlot plot = SupplyPlot(TPlotId::SwitchingFrequency, run, "switching frequency f_sw (kHz)", y);
    plot.series = {{"f_max", TSeriesStyle::Limit, Level(sweep, sweep.f_max), {}, 1},
                   {"1.15 \u00d7 f_max", TSeriesStyle::DashedLimit, Level(sweep, sweep.testLimit), {}, 2},
                   {"f_sw", TSeriesStyle::Curve, Curve(sweep, &TSupplyPoint::f_sw), {}, 0}};
    plot.words = "With the nominal parts. " + RangeWords(sweep, format) +
                 Extremes(sweep, &TSupplyPoint::f_sw, "kHz", format) + LimitWords(sweep, sweep.f_max, "f_max", format) +
                 LimitWords(sweep, sweep.testLimit, "the test limit 1.15 \u00d7 f_max", format) +
                 AtPresent(sweep, Nearest(sweep).f_sw, "kHz", format);
    return plot;
}

TPlot SimplePlot(TPlotId id, const TDesignAnalysis& run, const std::string& yTitle, const std::string& name,
                 TPick pick, TValueRange y, const std::string& lead, std::string_view unit, const TNumberFormat& format) {
    const TSupplySweep& sweep = run.supply;
    // The caller's range is widened by the curve's finite values: 0–100 for duty, none to start
    // with for efficiency.
    for (const TSupplyPoint& p : sweep.points) y.Take(p.*pick);
    TPlot plot = SupplyPlot(id, run, yTitle, y);
    plot.series = {{name, TSeriesStyle::Curve, Curve(sweep, pick), {}, 0}};
    plot.words = lead + " " + RangeWords(sweep, format) + Extremes(sweep, pick, unit, format) +
                 AtPresent(sweep, Nearest(sweep).*pick, unit, format);
    return plot;
}

TPlot LedCurrentPlot(const TDesignAnalysis& run, const TNumberFormat& format) {
    const TSupplySweep& sweep = run.supply;
    TValueRange y;
    for (const TCurrentBand& b : sweep.band) {
        y.Take(b.low);
        y.Take(b.high);
    }
    for (const TSupplyPoint& p : sweep.points) y.Take(p.I_led_real);
    y.Take(sweep.bandLow);
    y.Take(sweep.bandHigh);
    // An empty range goes to SupplyPlot, and the y axis is replaced at once, because this plot
    // needs the padded axis rather than one from zero.
    TPlot plot = SupplyPlot(TPlotId::LedCurrent, run, "LED current I_led_real (A)", TValueRange{});
    plot.y = PaddedAxis("LED current I_led_real (A)", y);
    std::vector<TXY> upper, lower;
    for (const TCurrentBand& b : sweep.band) {
        if (!std::isfinite(b.low)) continue;
        upper.push_back({b.V_in, b.high});
        lower.push_back({b.V_in, b.low});
    }
    // One band entry is drawn as a vertical bar from low to high at its V_in; two or more make a
    // filled band.
    if (upper.size() == 1) {
        // The band at one V_in: a bar across the values there.
        plot.series.push_back({"tolerance band", TSeriesStyle::Limit, {lower[0], upper[0]}, {}, 0});
    } else if (!upper.empty()) {
        plot.series.push_back({"tolerance band", TSeriesStyle::Band, upper, lower, 0});
    }
    plot.series.push_back({"I_led", TSeriesStyle::Limit, Level(sweep, sweep.I_led), {}, 3});
    plot.series.push_back({"accuracy band", TSeriesStyle::DashedLimit, Level(sweep, sweep.bandLow), {}, 3});
    // Unnamed, so only the lower accuracy line carries the name.
    plot.series.push_back({"", TSeriesStyle::DashedLimit, Level(sweep, sweep.bandHigh), {}, 3});
    plot.series.push_back({"nominal", TSeriesStyle::Curve, Curve(sweep, &TSupplyPoint::I_led_real), {}, 0});

    std::string words = "Under the tolerances of the settings. " + RangeWords(sweep, format);
    // Starting from +∞ and −∞ makes low <= high true only after at least one finite band entry.
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const TCurrentBand& b : sweep.band)
        if (std::isfinite(b.low)) low = std::min(low, b.low), high = std::max(high, b.high);
    if (low <= high) {
        words += " The tolerances move it from " + ValueText(low, "A", format) + " to " + ValueText(high, "A", format);
        words += sweep.band.size() == 1 ? " at " + Supply(sweep.band[0].V_in, format) + "."
                                        : " over " + std::to_string(sweep.band.size()) + " supply voltages.";
    }
    words += " Target I_led " + ValueText(sweep.I_led, "A", format) + ", accuracy band " +
             ValueText(sweep.bandLow, "A", format) + " to " + ValueText(sweep.bandHigh, "A", format) + ".";
    // Where it leaves the band, as runs of neighbouring supply voltages.
    std::string outside;
    const auto leaves = [&sweep](const TCurrentBand& b) {
        // An entry leaves when either end is outside bandLow..bandHigh; entries without a finite
        // low never count.
        return std::isfinite(b.low) && !(b.low >= sweep.bandLow && b.high <= sweep.bandHigh);
    };
    for (std::size_t k = 0; k < sweep.band.size();) {
        if (!leaves(sweep.band[k])) {
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end + 1 < sweep.band.size() && leaves(sweep.band[end + 1])) ++end;
        // Runs are joined by commas, as in "6.00 V to 7.00 V, 19.00 V".
        outside += (outside.empty() ? "" : ", ") + Volts(sweep.band[k].V_in, format) +
                   (end > k ? " to " + Volts(sweep.band[end].V_in, format) : std::string());
        k = end + 1;
    }
    words += outside.empty() ? " Inside the band wherever the design operates." : " Leaves the band at V_in " + outside + ".";
    plot.words = words + AtPresent(sweep, Nearest(sweep).I_led_real, "A", format);
    return plot;
}

// How far a quantity is varied: "±20 %" for a tolerance, "6–20 V" for a range.
std::string SpreadText(TQuantity q, const TAnalysis& a, const TNumberFormat& format) {
    const TRange& range = a.ranges[IndexOf(q)];
    // Supply voltages are varied over a range of their own and show both ends. Other quantities
    // show how far the high end lies from the nominal point: a high of 0.336 on a nominal of 0.28
    // gives ±20 %.
    if (q == TQuantity::V_in || q == TQuantity::V_led || q == TQuantity::V_f)
        return SettingText(range.low, format) + "\u2013" + SettingText(range.high, format) + " V";
    return "\u00b1" + WithoutTrailingZeros(FormatNumber(std::fabs((range.high / a.nominalPoint[IndexOf(q)] - 1) * 100),
                                                        TMask::Fixed2, format), format) + " %";
}

TPlot TornadoPlot(TPlotId id, std::size_t k, const TAnalysis& a, const TNumberFormat& format) {
    const TResultId result = kSensitivityResults[k];
    const std::string unit(DisplayUnit(result));
    TPlot plot;
    plot.id = id;
    plot.title = PlotTitle(id);
    const std::vector<TSensitivityRow>& rows = a.sensitivity[k];
    const double nominal = a.results[IndexOf(result)].nominal;
    TValueRange x;
    // The nominal value is taken first, so the axis includes it even when no row has an operating
    // point.
    x.Take(nominal);
    for (const TSensitivityRow& row : rows) {
        if (!row.min) continue;
        x.Take(*row.min);
        x.Take(*row.max);
    }
    plot.x = PaddedAxis(std::string(DisplayName(result)) + " (" + unit + ")", x);
    // One unit per row on the integers 0..n−1 with half a unit of margin; no rows give −0.5 to
    // 0.5.
    plot.y = TAxis{"", -0.5, rows.empty() ? 0.5 : rows.size() - 0.5, 1, 0};
    plot.marker = nominal;
    plot.markerName = "nominal";
    std::string words = "Nominal " + ValueText(nominal, unit, format) +
                        "; each varied quantity alone over its range, largest swing first: ";
    // With no rows the loop adds nothing, and the words become "Nothing is varied."
    if (rows.empty()) words = "Nothing is varied";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TSensitivityRow& row = rows[r];
        const std::string label = std::string(Symbol(row.quantity)) + " " + SpreadText(row.quantity, a, format);
        words += (r ? "; " : "") + label + " ";
        // A row without min has no operating point and gets a zero-width bar at the nominal value;
        // max is read only when min is set.
        if (!row.min) {
            words += "no operating point";
            plot.bars.push_back({label + ": no operating point", nominal, nominal});
            continue;
        }
        const std::string values = ValueText(*row.min, unit, format) + " to " + ValueText(*row.max, unit, format);
        words += values + " (swing " + ValueText(*row.max - *row.min, unit, format) + ")";
        plot.bars.push_back({label + ": " + values, *row.min, *row.max});
    }
    plot.words = words + ".";
    return plot;
}

// The ideal inductor current over two periods: from the valley it rises to
// the peak in duty × T_sw and falls back in the rest of the period.
TPlot WaveformPlot(const TDesignAnalysis& run, const TNumberFormat& format) {
    TPlot plot;
    plot.id = TPlotId::Waveform;
    plot.title = PlotTitle(TPlotId::Waveform);
    double longest = 0, peak = 0, valley = std::numeric_limits<double>::infinity();
    std::string words = "A triangle between the comparator's thresholds:";
    int shade = 0;
    for (const TSupplyCase& c : run.cases) {
        const char* which = c.which == TSupplyCase::TWhich::Minimum   ? "minimum"
                            : c.which == TSupplyCase::TWhich::Maximum ? "maximum"
                                                                      : "design";
        const std::string name = std::string("V_in ") + which + " " + Volts(c.V_in, format);
        const auto& r = c.outcome.results;
        // duty arrives in percent; 61 % becomes 0.61 here.
        const double T = r[IndexOf(TResultId::T_sw)], duty = r[IndexOf(TResultId::duty)] / 100;
        // The valley is the peak less the ripple: a peak of 0.768 A with a ripple of 0.125 A gives
        // 0.643 A.
        const double top = r[IndexOf(TResultId::I_sense_peak)], bottom = top - r[IndexOf(TResultId::I_led_pp)];
        // Counted before the skip, so each case's shade is its position in run.cases whether or
        // not earlier cases were drawn.
        ++shade;
        // !(T > 0) also catches a NaN period.
        if (!c.operating || !std::isfinite(T) || !(T > 0)) {
            words += " at " + name + " the converter does not regulate;";
            continue;
        }
        std::vector<TXY> points;
        // Each period goes from the valley at k·T to the peak at (k+duty)·T; a T of 2 µs and a
        // duty of 0.61 give 0, 1.22, 2, 3.22 and then 4 µs.
        for (int period = 0; period < 2; ++period)
            points.insert(points.end(), {{period * T, bottom}, {(period + duty) * T, top}});
        points.push_back({2 * T, bottom});
        plot.series.push_back({name, TSeriesStyle::Curve, points, {}, shade - 1});
        longest = std::max(longest, 2 * T);
        peak = std::max(peak, top);
        valley = std::min(valley, bottom);
        words += " at " + name + " it rises from " + ValueText(bottom, "A", format) + " to " +
                 ValueText(top, "A", format) + " in " + ValueText(duty * T, "\u00b5s", format) + " and falls back in " +
                 ValueText((1 - duty) * T, "\u00b5s", format) + " (period " + ValueText(T, "\u00b5s", format) + ");";
    }
    // When no case operates, a unit box still gives both axes.
    if (longest == 0) longest = 1, peak = 1, valley = 0;
    plot.x = NiceAxis("time (\u00b5s)", 0, longest);
    TValueRange y;
    y.Take(peak);
    y.Take(valley);
    plot.y = PaddedAxis("inductor current (A)", y);
    // The threshold lines use the highest peak and the lowest valley over all drawn cases.
    plot.series.push_back({"thresholds", TSeriesStyle::DashedLimit, {{0, peak}, {longest, peak}}, {}, 3});
    plot.series.push_back({"", TSeriesStyle::DashedLimit, {{0, valley}, {longest, valley}}, {}, 3});
    // Turns the last case's ';', or the lead's ':' when there are no cases, into a full stop.
    words.back() = '.';
    plot.words = words;
    return plot;
}

}  // namespace

std::string PlotTitle(TPlotId plot) {
    switch (plot) {
        case TPlotId::SwitchingFrequency: return "Switching frequency f_sw against V_in";
        case TPlotId::DutyCycle: return "Duty cycle against V_in";
        case TPlotId::Efficiency: return "Efficiency against V_in (conduction losses only)";
        case TPlotId::LedCurrent: return "LED current band against V_in";
        case TPlotId::TornadoLedCurrent: return "Sensitivity of the LED current I_led_real";
        case TPlotId::TornadoFrequency: return "Sensitivity of the switching frequency f_sw";
        case TPlotId::TornadoEfficiency: return "Sensitivity of the efficiency";
        case TPlotId::Waveform: return "Ideal inductor current over two periods";
    }
    // Reached only for a value outside the enum.
    return {};
}

std::shared_ptr<const TPlot> AnalysisPlot(TPlotId id, const TDesignAnalysis& run, const TNumberFormat& format) {
    switch (id) {
        case TPlotId::SwitchingFrequency: return std::make_shared<const TPlot>(FrequencyPlot(run, format));
        case TPlotId::DutyCycle: {
            TValueRange y;
            y.Take(0);
            y.Take(100);
            return std::make_shared<const TPlot>(SimplePlot(id, run, "duty cycle duty (%)", "duty",
                                                            &TSupplyPoint::duty, y, "With the nominal parts.",
                                                            "%", format));
        }
        case TPlotId::Efficiency:
            return std::make_shared<const TPlot>(
                SimplePlot(id, run, "efficiency (%)", "efficiency", &TSupplyPoint::efficiency, TValueRange{},
                           "With the nominal parts, conduction losses only.", "%", format));
        case TPlotId::LedCurrent: return std::make_shared<const TPlot>(LedCurrentPlot(run, format));
        // Index 0, 1 or 2 selects the matching entries of kSensitivityResults and of the
        // sensitivity rows together.
        case TPlotId::TornadoLedCurrent: return std::make_shared<const TPlot>(TornadoPlot(id, 0, run.worstCase, format));
        case TPlotId::TornadoFrequency: return std::make_shared<const TPlot>(TornadoPlot(id, 1, run.worstCase, format));
        case TPlotId::TornadoEfficiency: return std::make_shared<const TPlot>(TornadoPlot(id, 2, run.worstCase, format));
        case TPlotId::Waveform: return std::make_shared<const TPlot>(WaveformPlot(run, format));
    }
    // An id outside the enum gives an empty plot, not null.
    return std::make_shared<const TPlot>();
}
