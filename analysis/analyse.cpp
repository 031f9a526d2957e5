/*
 * Runs the worst-case analysis of a design. WalkGrid evaluates every grid point through the point
 * model and folds each outcome into a TGridSummary and, when asked, a per-supply band of the LED
 * current. The grid is split over worker threads whose partial results are merged afterwards.
 * Analyse then turns the summary's indices back into points, evaluates the nominal point and each
 * check's first failing point again, and goes on to the sensitivity and the Monte Carlo run. One
 * TProgress spans all these stages, and a cancel ends the run with nullopt.
 */
#include "analysis/analyse.h"

#include <limits>
#include <vector>

#include "analysis/grid.h"
#include "analysis/grid_summary.h"

namespace {

// Marks a band end where no operating point gave a finite current.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// The LED current's extremes at each V_in value of the grid: V_in is the
// first quantity, so the points of one V_in value lie together.
class TBandBySupply {
public:
    // perSupply_ is the number of points per V_in value. With 5 values per quantity and only V_in
    // and L varied there are 25 points, 5 per supply, so index 13 falls in supply slot 13 / 5 = 2.
    // Without wanted both vectors are empty and Add does nothing; the infinite starting ends give
    // way to the first finite current.
    TBandBySupply(const TGrid& grid, bool wanted)
        : perSupply_(grid.Count() / grid.ValueCount(TQuantity::V_in)),
          low_(wanted ? grid.ValueCount(TQuantity::V_in) : 0, std::numeric_limits<double>::infinity()),
          high_(low_.size(), -std::numeric_limits<double>::infinity()) {}

    void Add(std::uint64_t index, const TPointOutcome& outcome) {
        // Points that do not operate, and non-finite currents, are left out of the band.
        if (low_.empty() || !Operates(outcome.failed)) return;
        const double current = outcome.results[IndexOf(TResultId::I_led_real)];
        if (!std::isfinite(current)) return;
        const std::uint64_t k = index / perSupply_;
        if (current < low_[k]) low_[k] = current;
        if (current > high_[k]) high_[k] = current;
    }
    void Merge(const TBandBySupply& other) {
        for (std::size_t k = 0; k < low_.size(); ++k) {
            // Element-wise over the same supply slots; within WalkGrid both sides were built from
            // the same grid and flag, so the sizes match.
            low_[k] = std::min(low_[k], other.low_[k]);
            high_[k] = std::max(high_[k], other.high_[k]);
        }
    }
    std::vector<TCurrentBand> Bands(const TGrid& grid) const {
        std::vector<TCurrentBand> out;
        for (std::size_t k = 0; k < low_.size(); ++k) {
            // A slot no point reached still has low at +inf and high at -inf, so this test is
            // false and both ends become NaN.
            const bool any = low_[k] <= high_[k];
            out.push_back({grid.Value(TQuantity::V_in, k), any ? low_[k] : kNone, any ? high_[k] : kNone});
        }
        return out;
    }

private:
    std::uint64_t perSupply_;
    std::vector<double> low_, high_;
};

struct TWalked {
    TGridSummary summary;
    TBandBySupply band;
};

// The grid's summary, its points shared over the cores (or walked in order
// on this thread when every point is visited); nullopt when cancelled.
std::optional<TWalked> WalkGrid(const TPointModel& model, const TGrid& grid, TProgress& progress,
                                const TAnalysisExtras& extras) {
    // A visit callback forces a single worker, which keeps the callbacks in grid order on this
    // thread; otherwise the count comes from the grid size and the control.
    const unsigned workers = extras.visit ? 1 : WorkerCount(grid.Count(), progress.Control());
    // One slot per worker; a slot stays nullopt when its worker stopped early.
    std::vector<std::optional<TWalked>> parts(workers);
    SplitWork(grid.Count(), workers, [&](unsigned w, std::uint64_t begin, std::uint64_t end) {
        // Kept on the worker's own stack: neighbouring summaries in one array
        // would share cache lines between the cores.
        TWalked walked{TGridSummary{}, TBandBySupply(grid, extras.currentBySupply)};
        // Points are walked in chunks of kItemsPerReport, so progress is reported, and a cancel
        // noticed, between chunks rather than at every point.
        for (std::uint64_t from = begin; from < end; from += kItemsPerReport) {
            const std::uint64_t to = std::min(end, from + kItemsPerReport);
            grid.Walk(from, to, [&](std::uint64_t index, const TPoint& point) {
                const TPointOutcome outcome = model.Evaluate(point);
                walked.summary.Add(index, outcome);
                walked.band.Add(index, outcome);
                if (extras.visit) extras.visit(point, outcome);
            });
            // A false answer means the run was cancelled: the worker returns without storing its
            // part.
            if (!progress.Advance(to - from, w == 0)) return;
        }
        parts[w] = std::move(walked);
    });
    // Any missing part means a cancelled worker, so the whole walk yields nullopt.
    for (const auto& part : parts)
        if (!part) return std::nullopt;
    // The later workers' summaries and bands fold into the first one, in worker order.
    for (unsigned w = 1; w < workers; ++w) {
        parts[0]->summary.Merge(parts[w]->summary);
        parts[0]->band.Merge(parts[w]->band);
    }
    return std::move(parts[0]);
}

std::optional<TValueAt> ValueAt(double value, std::uint64_t index, const TGrid& grid) {
    // kNoPoint marks a result with no finite value at an operating point, which leaves that min or
    // max empty.
    if (index == kNoPoint) return std::nullopt;
    return TValueAt{value, grid.PointAt(index)};
}

}  // namespace

std::optional<TAnalysis> Analyse(const TDesignState& nominal, const TAnalysisSettings& settings,
                                 const TAnalysisControl& control, const TAnalysisExtras& extras) {
    TAnalysis out;
    out.ranges = AnalysisRanges(nominal, settings);
    out.gridSize = settings.gridSize;
    out.nominalPoint = NominalPoint(nominal);
    const TPointModel model(nominal, settings);
    const TGrid grid(out.ranges, settings.gridSize);
    out.points = grid.Count();
    // The progress total covers the grid walk plus the Monte Carlo samples, and the samples count
    // only when that stage runs.
    const std::uint64_t samples = extras.sensitivityAndMonteCarlo ? settings.samples : 0;
    TProgress progress(grid.Count() + samples, control);

    const std::optional<TWalked> walked = WalkGrid(model, grid, progress, extras);
    if (!walked) return std::nullopt;
    const TGridSummary& summary = walked->summary;
    out.operatingPoints = summary.operating;
    out.failingDesignPoints = summary.failingDesignChecks;
    out.currentBySupply = walked->band.Bands(grid);
    // The nominal values come from a separate evaluation of the nominal point rather than from the
    // grid walk.
    const TPointOutcome atNominal = model.Evaluate(out.nominalPoint);
    for (int r = 0; r < kResultCount; ++r)
        out.results[r] = {atNominal.results[r], ValueAt(summary.minValue[r], summary.minIndex[r], grid),
                          ValueAt(summary.maxValue[r], summary.maxIndex[r], grid)};
    for (int c = 0; c < kCheckCount; ++c) {
        out.checks[c].count = summary.failures[c];
        // The summary keeps only the index of each check's first failure, so that point is rebuilt
        // and evaluated again to report its results.
        if (summary.firstFailure[c] == kNoPoint) continue;
        out.checks[c].first = grid.PointAt(summary.firstFailure[c]);
        out.checks[c].atFirst = model.Evaluate(*out.checks[c].first);
    }
    // Without the extra stages the analysis ends here, with sensitivity left default and
    // monteCarlo empty.
    if (!extras.sensitivityAndMonteCarlo) return out;

    std::optional<TSensitivity> sensitivity = Sensitivity(model, out.nominalPoint, grid, progress);
    if (!sensitivity) return std::nullopt;
    out.sensitivity = std::move(*sensitivity);

    // The sensitivity runs whenever the extra stages are on; the Monte Carlo run needs a positive
    // sample count as well.
    if (settings.samples > 0) {
        out.monteCarlo = MonteCarlo(model, out.ranges, settings.samples, settings.seed, progress);
        if (!out.monteCarlo) return std::nullopt;
    }
    return out;
}

void ForEachGridPoint(const TDesignState& nominal, const TAnalysisSettings& settings,
                      const std::function<void(const TPoint&, const TPointOutcome&)>& visit) {
    const TPointModel model(nominal, settings);
    const TGrid grid(AnalysisRanges(nominal, settings), settings.gridSize);
    // Runs on a single thread with no progress or cancellation; each point's outcome goes straight
    // to visit.
    grid.Walk(0, grid.Count(), [&](std::uint64_t, const TPoint& point) { visit(point, model.Evaluate(point)); });
}
