/*
 * Builds the supply plots. The nominal point is evaluated at count evenly spaced V_in values, and
 * the I_led_real band is either computed here over the other quantities' grid at every step or
 * copied from the analysis's currentBySupply. BandAtEveryStep chooses between the two by cost.
 * BandAt splits the steps over workers that share one progress counter and cancel flag.
 */
#include "analysis/supply_sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "design/frequency_limits.h"
#include "analysis/grid.h"
#include "analysis/point_model.h"

namespace {

using X = long double;

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
// A fixed allowance of points: the band is taken at every step while its cost stays within this or
// within half the analysis grid, whichever is larger.
constexpr std::uint64_t kBandAllowance = 100000;

double ResultOf(const TPointOutcome& outcome, TResultId r) { return outcome.results[IndexOf(r)]; }

// The grid of the quantities other than V_in: V_in held at one value.
TGrid OthersGrid(const TDesignState& nominal, const TAnalysisSettings& settings) {
    std::array<TRange, kQuantityCount> others = AnalysisRanges(nominal, settings);
    // With low equal to high, V_in is not varied, so the grid spans only the other quantities.
    others[IndexOf(TQuantity::V_in)] = TRange{nominal.V_in, nominal.V_in};
    return TGrid(others, settings.gridSize);
}

// The band at each V_in value over the other quantities' grid; nullopt when cancelled.
std::optional<std::vector<TCurrentBand>> BandAt(const std::vector<double>& supply, const TPointModel& model,
                                                const TGrid& others, const TAnalysisControl& control) {
    std::vector<TCurrentBand> band(supply.size());
    TProgress progress(supply.size() * others.Count(), control);
    const unsigned workers = WorkerCount(supply.size() * others.Count(), control);
    // One flag per worker, kept as char rather than vector<bool>, so that concurrent workers write
    // separate bytes instead of shared packed bits.
    std::vector<char> stopped(workers, 0);
    SplitWork(supply.size(), workers, [&](unsigned w, std::uint64_t begin, std::uint64_t end) {
        for (std::uint64_t k = begin; k < end; ++k) {
            // Starting at plus and minus infinity means low <= high holds below only once a finite
            // operating point has been seen.
            double low = std::numeric_limits<double>::infinity();
            double high = -low;
            for (std::uint64_t from = 0; from < others.Count(); from += kItemsPerReport) {
                const std::uint64_t to = std::min(others.Count(), from + kItemsPerReport);
                others.Walk(from, to, [&](std::uint64_t, const TPoint& other) {
                    TPoint p = other;
                    p[IndexOf(TQuantity::V_in)] = supply[k];
                    const TPointOutcome outcome = model.Evaluate(p);
                    if (!Operates(outcome.failed)) return;
                    const double current = ResultOf(outcome, TResultId::I_led_real);
                    if (!std::isfinite(current)) return;
                    low = std::min(low, current);
                    high = std::max(high, current);
                });
                // On cancel the worker marks itself and stops, leaving its remaining steps at
                // default; the caller then discards the whole band.
                if (!progress.Advance(to - from, w == 0)) {
                    stopped[w] = 1;
                    return;
                }
            }
            const bool any = low <= high;
            band[k] = {supply[k], any ? low : kNone, any ? high : kNone};
        }
    });
    for (char s : stopped)
        if (s) return std::nullopt;
    return band;
}

}  // namespace

TRange SupplySweepRange(const TDesignState& nominal, const TAnalysisSettings& settings) {
    const TRange range = AnalysisRanges(nominal, settings)[IndexOf(TQuantity::V_in)];
    // A V_in range held at one value has nothing to plot across, so the device's supply range is
    // used.
    if (range.Varied()) return range;
    const TDeviceProfile& device = ProfileOf(nominal.device);
    return {device.V_in_min, device.V_in_max};
}

bool BandAtEveryStep(const TDesignState& nominal, const TAnalysisSettings& settings, int count) {
    const std::array<TRange, kQuantityCount> ranges = AnalysisRanges(nominal, settings);
    const TGrid grid(ranges, settings.gridSize);
    const std::uint64_t others = OthersGrid(nominal, settings).Count();
    // Example: 1,000 other points at 201 steps cost 201,000, which passes only if the analysis
    // grid has at least 402,000 points.
    return static_cast<std::uint64_t>(count) * others <= std::max(grid.Count() / 2, kBandAllowance);
}

std::optional<TSupplySweep> SweepSupply(const TDesignState& nominal, const TAnalysisSettings& settings,
                                        const TAnalysis& analysed, int count, const TAnalysisControl& control) {
    const TPointModel model(nominal, settings);
    const std::vector<double> supply = GridValues(SupplySweepRange(nominal, settings), count);
    const TPoint nominalPoint = NominalPoint(nominal);
    const TDeviceProfile& device = ProfileOf(nominal.device);

    TSupplySweep out;
    out.V_in_now = nominal.V_in;
    out.V_in_min = device.V_in_min;
    out.V_in_max = device.V_in_max;
    out.headroomLimit = double(HeadroomSupply(nominal));
    out.f_max = device.f_max;
    out.testLimit = FrequencyTestLimit(nominal.device);
    out.I_led = nominal.I_led;
    // Example: an accuracy of 5 on 0.35 A gives a band from 0.3325 A to 0.3675 A.
    const X share = X(settings.currentAccuracy) / 100;
    out.bandLow = double(nominal.I_led * (1 - share));
    out.bandHigh = double(nominal.I_led * (1 + share));

    for (double vin : supply) {
        TPoint point = nominalPoint;
        point[IndexOf(TQuantity::V_in)] = vin;
        const TPointOutcome at = model.Evaluate(point);
        const bool operating = Operates(at.failed);
        // Non-operating steps keep their V_in but get NaN values, so plots break there instead of
        // drawing formula values that do not apply.
        auto value = [&](TResultId r) { return operating ? ResultOf(at, r) : kNone; };
        out.points.push_back({vin, operating, value(TResultId::f_sw), value(TResultId::duty),
                              value(TResultId::efficiency), value(TResultId::I_led_real)});
    }

    if (BandAtEveryStep(nominal, settings, count)) {
        std::optional<std::vector<TCurrentBand>> band = BandAt(supply, model, OthersGrid(nominal, settings), control);
        if (!band) return std::nullopt;
        out.band = std::move(*band);
    } else {
        out.band = analysed.currentBySupply;
    }
    if (control.cancel && control.cancel->load()) return std::nullopt;
    return out;
}
