#include "analysis/sensitivity.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double Swing(const TSensitivityRow& row) {
    return row.min ? *row.max - *row.min : -std::numeric_limits<double>::infinity();
}

}  // namespace

TSensitivity Sensitivity(const TPointModel& model, const TPoint& nominal,
                         const std::array<std::vector<double>, kQuantityCount>& grid) {
    TSensitivity out;
    for (TQuantity q : kQuantities) {
        const std::vector<double>& values = grid[IndexOf(q)];
        if (values.size() < 2) continue;
        for (auto& list : out) list.push_back({q, std::nullopt, std::nullopt});
        TPoint point = nominal;
        for (double value : values) {
            point[IndexOf(q)] = value;
            const TPointOutcome outcome = model.Evaluate(point);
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
