#include "grid_summary.h"

TGridSummary::TGridSummary() {
    constexpr double inf = std::numeric_limits<double>::infinity();
    min.fill({inf, kNoPoint});
    max.fill({-inf, kNoPoint});
    firstFailure.fill(kNoPoint);
}

void TGridSummary::Merge(const TGridSummary& later) {
    for (int r = 0; r < kResultCount; ++r) {
        if (later.min[r].value < min[r].value) min[r] = later.min[r];
        if (later.max[r].value > max[r].value) max[r] = later.max[r];
    }
    for (int c = 0; c < kCheckCount; ++c) {
        if (failures[c] == 0) firstFailure[c] = later.firstFailure[c];
        failures[c] += later.failures[c];
    }
}
