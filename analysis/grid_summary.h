#pragma once
// What a run over grid points keeps: for every result its smallest and
// largest finite value among the operating points and the first point
// reaching each; how many points operate; for every check how many points
// fail it and the first that does; and how many fail any design check.
// Points are known by their grid index.

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "analysis/point_model.h"
#include "analysis/quantities.h"

inline constexpr std::uint64_t kNoPoint = std::numeric_limits<std::uint64_t>::max();

struct TGridSummary {
    // By result; an index of kNoPoint: no finite value at an operating point.
    std::array<double, kResultCount> minValue, maxValue;
    std::array<std::uint64_t, kResultCount> minIndex, maxIndex;
    std::uint64_t operating = 0;
    std::array<std::uint64_t, kCheckCount> failures{};
    std::array<std::uint64_t, kCheckCount> firstFailure;
    std::uint64_t failingDesignChecks = 0;  // points failing any of kDesignChecks

    TGridSummary();

    void Add(std::uint64_t index, const TPointOutcome& outcome) {
        if (Operates(outcome.failed)) {
            ++operating;
            // Most points improve on nothing: one branch-free pass over all
            // results tells, and only then are they looked at one by one.
            // NaN never compares true, so it never enters.
            bool improves = false;
            for (int r = 0; r < kResultCount; ++r)
                improves |= (outcome.results[r] < minValue[r]) | (outcome.results[r] > maxValue[r]);
            if (improves) Improve(index, outcome);
        }
        if (outcome.failed == 0) return;
        failingDesignChecks += (outcome.failed & kDesignChecks) != 0;
        for (unsigned failed = outcome.failed; failed != 0; failed &= failed - 1) {
            const int c = __builtin_ctz(failed);
            if (failures[c]++ == 0) firstFailure[c] = index;
        }
    }
    // Takes in the summary of points that all come after this one's.
    void Merge(const TGridSummary& later);

private:
    // Strict comparisons keep the first point; infinities stay out.
    void Improve(std::uint64_t index, const TPointOutcome& outcome);
};
