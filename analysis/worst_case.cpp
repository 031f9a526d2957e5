/*
 * Computes how a design behaves over a grid of varied quantities. SummariseGrid splits the grid's
 * points over the cores, and each worker folds its slice into a summary of its own. The parts are
 * merged into one summary. Analyse turns that summary's minimum, maximum and first-failure indices
 * back into points, evaluates the model again at the nominal point and at each first failure, and
 * adds the sensitivity and, when samples are asked for, a Monte Carlo run that shares the same
 * progress counter. An empty grid summary or Monte Carlo result makes Analyse return nullopt.
 * ForEachGridPoint walks the same grid on the calling thread alone.
 */
#include "analysis/worst_case.h"

#include <vector>

#include "analysis/grid.h"
#include "analysis/grid_summary.h"
#include "analysis/point_model.h"

namespace {

// The grid's summary, its points shared over the cores; nullopt when cancelled.
std::optional<TGridSummary> SummariseGrid(const TPointModel& model, const TGrid& grid, TProgress& progress) {
    const unsigned workers = WorkerCount(grid.Count(), progress.Control());
    std::vector<TGridSummary> parts(workers);
    // Kept as char rather than bool: std::vector<bool> packs its flags into bits, so workers
    // writing neighbouring flags would touch the same byte at once.
    std::vector<char> stopped(workers, 0);
    SplitWork(grid.Count(), workers, [&](unsigned w, std::uint64_t begin, std::uint64_t end) {
        // Kept on the worker's own stack: neighbouring summaries in one array
        // would share cache lines between the cores.
        TGridSummary summary;
        // Steps of kItemsPerReport (65,536), the last one clamped to end; for a slice of 100,000
        // items that gives 65,536 and then 34,464. A cancel is therefore seen after at most one
        // step.
        for (std::uint64_t from = begin; from < end; from += kItemsPerReport) {
            const std::uint64_t to = std::min(end, from + kItemsPerReport);
            grid.Walk(from, to, [&](std::uint64_t index, const TPoint& point) {
                summary.Add(index, model.Evaluate(point));
            });
            // SplitWork runs slice 0 on the calling thread, so only worker 0 calls the progress
            // callback; the other workers only add to the shared count.
            if (!progress.Advance(to - from, w == 0)) {
                stopped[w] = 1;
                return;
            }
        }
        // A worker copies its summary out only after its whole slice is done.
        parts[w] = summary;
    });
    // A single stopped worker voids the whole result, because its part would lack points.
    for (char s : stopped)
        if (s) return std::nullopt;
    for (unsigned w = 1; w < workers; ++w) parts[0].Merge(parts[w]);
    return parts[0];
}

std::optional<TValueAt> ValueAt(double value, std::uint64_t index, const TGrid& grid) {
    // kNoPoint means the summary recorded no index, so there is no point to report.
    if (index == kNoPoint) return std::nullopt;
    return TValueAt{value, grid.PointAt(index)};
}

}  // namespace

std::optional<TAnalysis> Analyse(const TDesignState& nominal, const TAnalysisSettings& settings,
                                 const TAnalysisControl& control) {
    TAnalysis out;
    out.ranges = AnalysisRanges(nominal, settings);
    out.gridSize = settings.gridSize;
    out.nominalPoint = NominalPoint(nominal);
    const TPointModel model(nominal, settings);
    const TGrid grid(out.ranges, settings.gridSize);
    out.points = grid.Count();
    // The total counts the grid points plus the samples, so one share runs from 0 to 1 over both
    // phases; with 4,782,969 points and 1,000,000 samples, the grid ends at about 0.83.
    TProgress progress(grid.Count() + settings.samples, control);

    const std::optional<TGridSummary> summary = SummariseGrid(model, grid, progress);
    if (!summary) return std::nullopt;
    // The nominal figures come from one extra evaluation at the nominal point, not from the grid.
    const TPointOutcome atNominal = model.Evaluate(out.nominalPoint);
    for (int r = 0; r < kResultCount; ++r)
        out.results[r] = {atNominal.results[r], ValueAt(summary->minValue[r], summary->minIndex[r], grid),
                          ValueAt(summary->maxValue[r], summary->maxIndex[r], grid)};
    for (int c = 0; c < kCheckCount; ++c) {
        out.checks[c].count = summary->failures[c];
        if (summary->firstFailure[c] == kNoPoint) continue;
        out.checks[c].first = grid.PointAt(summary->firstFailure[c]);
        // The summary keeps only the failing point's index, so the outcome at that point is
        // computed again.
        out.checks[c].atFirst = model.Evaluate(*out.checks[c].first);
    }

    std::array<std::vector<double>, kQuantityCount> values;
    for (TQuantity q : kQuantities) values[IndexOf(q)] = grid.Values(q);
    out.sensitivity = Sensitivity(model, out.nominalPoint, values);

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
    // Runs on the calling thread in grid order, with no progress reports and no cancellation.
    grid.Walk(0, grid.Count(), [&](std::uint64_t, const TPoint& point) { visit(point, model.Evaluate(point)); });
}
