#include "analysis/supply_sweep.h"

#include <cmath>
#include <limits>

#include "design/frequency_limits.h"
#include "analysis/grid.h"
#include "analysis/point_model.h"

namespace {

using X = long double;

double ResultOf(const TPointOutcome& outcome, TResultId r) { return outcome.results[IndexOf(r)]; }

}  // namespace

TRange SupplySweepRange(const TDesignState& nominal, const TAnalysisSettings& settings) {
    const TRange range = AnalysisRanges(nominal, settings)[IndexOf(TQuantity::V_in)];
    if (range.Varied()) return range;
    const TDeviceProfile& device = ProfileOf(nominal.device);
    return {device.V_in_min, device.V_in_max};
}

std::optional<TSupplySweep> SweepSupply(const TDesignState& nominal, const TAnalysisSettings& settings, int count,
                                        const TAnalysisControl& control) {
    const TPointModel model(nominal, settings);
    const std::vector<double> supply = GridValues(SupplySweepRange(nominal, settings), count);
    // The grid of the other quantities: V_in held at one value, put in per step.
    std::array<TRange, kQuantityCount> others = AnalysisRanges(nominal, settings);
    others[IndexOf(TQuantity::V_in)] = TRange{nominal.V_in, nominal.V_in};
    const TGrid grid(others, settings.gridSize);
    const TPoint nominalPoint = NominalPoint(nominal);

    TSupplySweep out;
    out.points.resize(supply.size());
    out.V_in_now = nominal.V_in;
    out.f_max = ProfileOf(nominal.device).f_max;
    out.testLimit = FrequencyTestLimit(nominal.device);
    out.I_led = nominal.I_led;
    const X share = X(settings.currentAccuracy) / 100;
    out.bandLow = double(nominal.I_led * (1 - share));
    out.bandHigh = double(nominal.I_led * (1 + share));

    TProgress progress(supply.size() * grid.Count(), control);
    const unsigned workers = WorkerCount(supply.size() * grid.Count(), control);
    std::vector<char> stopped(workers, 0);
    SplitWork(supply.size(), workers, [&](unsigned w, std::uint64_t begin, std::uint64_t end) {
        for (std::uint64_t k = begin; k < end && !stopped[w]; ++k) {
            const double vin = supply[k];
            TPoint point = nominalPoint;
            point[IndexOf(TQuantity::V_in)] = vin;
            const TPointOutcome atNominal = model.Evaluate(point);
            double low = std::numeric_limits<double>::infinity();
            double high = -low;
            grid.Walk(0, grid.Count(), [&](std::uint64_t, const TPoint& other) {
                TPoint p = other;
                p[IndexOf(TQuantity::V_in)] = vin;
                const double current = ResultOf(model.Evaluate(p), TResultId::I_led_real);
                if (!std::isfinite(current)) return;
                if (current < low) low = current;
                if (current > high) high = current;
            });
            const bool any = low <= high;
            out.points[k] = {vin,
                             ResultOf(atNominal, TResultId::f_sw),
                             ResultOf(atNominal, TResultId::duty),
                             ResultOf(atNominal, TResultId::efficiency),
                             ResultOf(atNominal, TResultId::I_led_real),
                             any ? low : std::numeric_limits<double>::quiet_NaN(),
                             any ? high : std::numeric_limits<double>::quiet_NaN()};
            if (!progress.Advance(grid.Count(), w == 0)) stopped[w] = 1;
        }
    });
    for (char s : stopped)
        if (s) return std::nullopt;
    return out;
}
