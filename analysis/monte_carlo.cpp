#include "monte_carlo.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The p-th percentile's rank among n values, 1-based, in exact integers.
std::size_t NearestRank(int p, std::size_t n) { return std::max<std::size_t>(1, (p * n + 99) / 100); }

// Reorders values; the three ranks are found by selection, not a full sort.
std::optional<TPercentiles> PercentilesOf(std::vector<double>& values) {
    const auto begin = values.begin();
    const auto end = std::partition(begin, values.end(), [](double v) { return std::isfinite(v); });
    const std::size_t n = static_cast<std::size_t>(end - begin);
    if (n == 0) return std::nullopt;
    const auto p1 = begin + (NearestRank(1, n) - 1);
    const auto p50 = begin + (NearestRank(50, n) - 1);
    const auto p99 = begin + (NearestRank(99, n) - 1);
    std::nth_element(begin, p50, end);
    // The lower ranks lie before p50, the higher after it.
    if (p1 < p50) std::nth_element(begin, p1, p50);
    if (p99 > p50) std::nth_element(p50 + 1, p99, end);
    return TPercentiles{*p1, *p50, *p99};
}

}  // namespace

TPoint DrawPoint(std::mt19937_64& generator, const std::array<TRange, kQuantityCount>& ranges) {
    using X = long double;
    TPoint point;
    for (int q = 0; q < kQuantityCount; ++q) {
        const double u = double(generator() >> 11) * 0x1.0p-53;
        point[q] = double(X(ranges[q].low) + (X(ranges[q].high) - X(ranges[q].low)) * u);
    }
    return point;
}

std::optional<TMonteCarlo> MonteCarlo(const TPointModel& model, const std::array<TRange, kQuantityCount>& ranges,
                                      std::uint64_t samples, std::uint64_t seed, TProgress& progress) {
    std::array<std::vector<double>, kPercentileResults.size()> values;
    for (auto& list : values) list.resize(samples);
    const unsigned workers = WorkerCount(samples);
    std::vector<std::uint64_t> passing(workers, 0);
    std::vector<char> stopped(workers, 0);

    SplitWork(samples, workers, [&](unsigned w, std::uint64_t begin, std::uint64_t end) {
        // Each worker takes up the one sequence of draws at its first sample.
        std::mt19937_64 generator(seed);
        generator.discard(begin * kQuantityCount);
        for (std::uint64_t i = begin; i < end; ++i) {
            const TPointOutcome outcome = model.Evaluate(DrawPoint(generator, ranges));
            for (std::size_t k = 0; k < kPercentileResults.size(); ++k)
                values[k][i] = outcome.results[IndexOf(kPercentileResults[k])];
            if (outcome.failed == 0) ++passing[w];
            if ((i - begin + 1) % kItemsPerReport == 0 && !progress.Advance(kItemsPerReport, w == 0)) {
                stopped[w] = 1;
                return;
            }
        }
    });
    if (std::find(stopped.begin(), stopped.end(), 1) != stopped.end()) return std::nullopt;

    TMonteCarlo out{samples, seed, 0, {}};
    std::uint64_t passed = 0;
    for (std::uint64_t p : passing) passed += p;
    out.yield = double(passed) / double(samples);
    SplitWork(values.size(), std::min<unsigned>(workers, values.size()),
              [&](unsigned, std::uint64_t begin, std::uint64_t end) {
                  for (std::uint64_t k = begin; k < end; ++k) out.percentiles[k] = PercentilesOf(values[k]);
              });
    return out;
}
