/*
 * Builds the tornado data by sweeping one quantity at a time from the nominal point and keeping
 * the minimum and maximum of each tracked result. It then sorts each list by swing. Cancellation
 * is polled every kItemsPerReport evaluations, counted across all quantities.
 */
#include "analysis/sensitivity.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double Swing(const TSensitivityRow& row) {
    // A row with no finite value gets minus infinity, so the descending sort puts it last. Min and
    // max are always set together, so testing min is enough.
    return row.min ? *row.max - *row.min : -std::numeric_limits<double>::infinity();
}

}  // namespace

std::optional<TSensitivity> Sensitivity(const TPointModel& model, const TPoint& nominal, const TGrid& grid,
                                        TProgress& progress) {
    TSensitivity out;
    std::uint64_t sinceCheck = 0;
    for (TQuantity q : kQuantities) {
        const std::uint64_t count = grid.ValueCount(q);
        // A quantity with fewer than two grid values is not varied and gets no row in any list.
        if (count < 2) continue;
        // Each list gets this quantity's row before its sweep, so out[k].back() below is always
        // the current quantity's row.
        for (auto& list : out) list.push_back({q, std::nullopt, std::nullopt});
        TPoint point = nominal;
        for (std::uint64_t i = 0; i < count; ++i) {
            if (++sinceCheck == kItemsPerReport) {
                sinceCheck = 0;
                if (!progress.Advance(0, true)) return std::nullopt;
            }
            point[IndexOf(q)] = grid.Value(q, i);
            const TPointOutcome outcome = model.Evaluate(point);
            if (!Operates(outcome.failed)) continue;
            for (std::size_t k = 0; k < kSensitivityResults.size(); ++k) {
                const double v = outcome.results[IndexOf(kSensitivityResults[k])];
                if (!std::isfinite(v)) continue;
                TSensitivityRow& row = out[k].back();
                if (!row.min || v < *row.min) row.min = v;
                if (!row.max || v > *row.max) row.max = v;
            }
        }
    }
    for (auto& list : out)
        std::stable_sort(list.begin(), list.end(),
                         [](const TSensitivityRow& a, const TSensitivityRow& b) { return Swing(a) > Swing(b); });
    return out;
}
