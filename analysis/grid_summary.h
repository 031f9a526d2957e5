#pragma once
// What a run over grid points keeps: for every result its smallest and
// largest finite value and the first point reaching each, and for every
// check how many points fail it and the first that does. Points are known
// by their grid index.

#include <array>
#include <cstdint>
#include <limits>

#include "point_model.h"
#include "quantities.h"

inline constexpr std::uint64_t kNoPoint = std::numeric_limits<std::uint64_t>::max();

struct TExtremeIndex {
    double value;
    std::uint64_t index = kNoPoint;  // kNoPoint: no finite value met
};

struct TGridSummary {
    std::array<TExtremeIndex, kResultCount> min, max;
    std::array<std::uint64_t, kCheckCount> failures{};
    std::array<std::uint64_t, kCheckCount> firstFailure;

    TGridSummary();
    void Add(std::uint64_t index, const TPointOutcome& outcome) {
        for (int r = 0; r < kResultCount; ++r) {
            const double v = outcome.results[r];
            // Strict comparisons keep the first point; infinities and NaN never enter.
            if (v < min[r].value && v > -std::numeric_limits<double>::infinity()) min[r] = {v, index};
            if (v > max[r].value && v < std::numeric_limits<double>::infinity()) max[r] = {v, index};
        }
        for (unsigned failed = outcome.failed; failed != 0; failed &= failed - 1) {
            const int c = __builtin_ctz(failed);
            if (failures[c]++ == 0) firstFailure[c] = index;
        }
    }
    // Takes in the summary of points that all come after this one's.
    void Merge(const TGridSummary& later);
};
