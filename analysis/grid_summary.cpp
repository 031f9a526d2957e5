/*
 * Starts a summary with infinite bounds and no points, so the first finite result sets both its
 * minimum and maximum. Improve records new extremes at one point, and Merge folds in a summary of
 * later points.
 */
#include "analysis/grid_summary.h"

TGridSummary::TGridSummary() {
    constexpr double inf = std::numeric_limits<double>::infinity();
    minValue.fill(inf);
    maxValue.fill(-inf);
    minIndex.fill(kNoPoint);
    maxIndex.fill(kNoPoint);
    firstFailure.fill(kNoPoint);
}

void TGridSummary::Improve(std::uint64_t index, const TPointOutcome& outcome) {
    for (int r = 0; r < kResultCount; ++r) {
        const double v = outcome.results[r];
        if (!std::isfinite(v)) continue;
        if (v < minValue[r]) {
            minValue[r] = v;
            minIndex[r] = index;
        }
        if (v > maxValue[r]) {
            maxValue[r] = v;
            maxIndex[r] = index;
        }
    }
}

void TGridSummary::Merge(const TGridSummary& later) {
    for (int r = 0; r < kResultCount; ++r) {
        // Strict comparisons keep this summary's earlier index when the values tie.
        if (later.minValue[r] < minValue[r]) {
            minValue[r] = later.minValue[r];
            minIndex[r] = later.minIndex[r];
        }
        if (later.maxValue[r] > maxValue[r]) {
            maxValue[r] = later.maxValue[r];
            maxIndex[r] = later.maxIndex[r];
        }
    }
    operating += later.operating;
    failingDesignChecks += later.failingDesignChecks;
    for (int c = 0; c < kCheckCount; ++c) {
        // With no failures here yet, the later summary's first failing point is the first overall;
        // otherwise this one's earlier index stays.
        if (failures[c] == 0) firstFailure[c] = later.firstFailure[c];
        failures[c] += later.failures[c];
    }
}
