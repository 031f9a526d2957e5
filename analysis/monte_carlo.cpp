#include "analysis/monte_carlo.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace {

// The samples' values of one result, uninitialised. A million samples of
// five results fill 40 MB: zeroing them first and taking them in 4 kB pages
// cost as much as evaluating the samples (bench/analysis), so the buffer is
// left unset and asked for in 2 MB pages.
class TValues {
public:
    explicit TValues(std::size_t count) : count_(count) {
        constexpr std::size_t kHugePage = 2 << 20;
        const std::size_t bytes = (count * sizeof(double) + kHugePage - 1) / kHugePage * kHugePage;
        data_.reset(static_cast<double*>(std::aligned_alloc(kHugePage, std::max(bytes, kHugePage))));
        if (!data_) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        madvise(data_.get(), bytes, MADV_HUGEPAGE);  // a hint; without it the pages are small
#endif
    }
    double* begin() { return data_.get(); }
    double* end() { return data_.get() + count_; }
    double& operator[](std::size_t i) { return data_[i]; }

private:
    struct TFree {
        void operator()(double* p) const { std::free(p); }
    };
    std::unique_ptr<double[], TFree> data_;
    std::size_t count_;
};

// The p-th percentile's rank among n values, 1-based, in exact integers.
std::size_t NearestRank(int p, std::size_t n) { return std::max<std::size_t>(1, (p * n + 99) / 100); }

// Values between two looks at the stop flag: a pass over ten million
// samples takes tens of milliseconds, a block of this many a millisecond.
constexpr std::size_t kBlock = 1 << 20;

// Calls f(v) for every value of [begin, end) in blocks; false once stop() says so.
template <class F>
bool EachValue(double* begin, double* end, const std::function<bool()>& stop, F&& f) {
    for (double* block = begin; block < end;) {
        if (stop()) return false;
        double* const blockEnd = end - block > static_cast<std::ptrdiff_t>(kBlock) ? block + kBlock : end;
        for (double* v = block; v != blockEnd; ++v) f(*v);
        block = blockEnd;
    }
    return !stop();
}

// The values at three ranks (0-based, ascending) among the finite values
// in [begin, end). A histogram over the values' span
// finds the few values that can hold each rank, and only those are
// ordered: a full selection costs several mispredicted passes over a
// million values, the histogram one cheap pass (bench/analysis). The
// bucket of a value is a monotone function of it, so the buckets keep the
// values' order. nullopt when stopped.
std::optional<std::array<double, 3>> ValuesAtRanks(double* begin, double* end, const std::array<std::size_t, 3>& ranks,
                                                   const std::function<bool()>& stop) {
    double min = *begin, max = *begin;
    if (!EachValue(begin, end, stop, [&](double v) {
            min = std::min(min, v);
            max = std::max(max, v);
        }))
        return std::nullopt;
    const double span = max - min;
    constexpr std::size_t kBuckets = 4096;
    // Multiplying by a positive constant keeps the order, as dividing would.
    const double scale = span > 0 && std::isfinite(span) ? kBuckets / span : 0;
    auto bucketOf = [&](double v) { return std::min(kBuckets - 1, static_cast<std::size_t>((v - min) * scale)); };
    std::vector<std::size_t> count(kBuckets, 0);
    if (!EachValue(begin, end, stop, [&](double v) { ++count[bucketOf(v)]; })) return std::nullopt;

    // The bucket of each rank and the rank's place within it.
    std::array<std::size_t, 3> bucket{}, place{};
    for (std::size_t k = 0; k < ranks.size(); ++k) {
        std::size_t before = 0;
        while (before + count[bucket[k]] <= ranks[k]) before += count[bucket[k]++];
        place[k] = ranks[k] - before;
    }
    // One pass gathers the members of the (at most three) buckets.
    std::array<std::vector<double>, 3> members;
    if (!EachValue(begin, end, stop, [&](double v) {
            const std::size_t b = bucketOf(v);
            for (std::size_t k = 0; k < ranks.size(); ++k)
                if (b == bucket[k] && (k == 0 || bucket[k] != bucket[k - 1])) members[k].push_back(v);
        }))
        return std::nullopt;
    std::array<double, 3> out{};
    for (std::size_t k = 0; k < ranks.size(); ++k) {
        std::size_t from = k;  // ranks sharing a bucket share its members
        while (from > 0 && bucket[from - 1] == bucket[k]) --from;
        std::vector<double>& list = members[from];
        const auto nth = list.begin() + static_cast<std::ptrdiff_t>(place[k]);
        std::nth_element(list.begin(), nth, list.end());
        out[k] = *nth;
    }
    return out;
}

}  // namespace

std::optional<TPercentiles> PercentilesOf(double* values, std::size_t n, const std::function<bool()>& stop,
                                          bool& stopped) {
    stopped = false;
    // The finite values first, in blocks, so that a stop is seen in time.
    double* kept = values;
    if (!EachValue(values, values + n, stop, [&kept](double& v) {
            if (std::isfinite(v)) std::swap(*kept++, v);
        })) {
        stopped = true;
        return std::nullopt;
    }
    const std::size_t finite = static_cast<std::size_t>(kept - values);
    if (finite == 0) return std::nullopt;
    const auto at = ValuesAtRanks(values, kept,
                                  {NearestRank(1, finite) - 1, NearestRank(50, finite) - 1, NearestRank(99, finite) - 1},
                                  stop);
    if (!at) {
        stopped = true;
        return std::nullopt;
    }
    return TPercentiles{(*at)[0], (*at)[1], (*at)[2]};
}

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
    std::vector<TValues> values;
    for (std::size_t k = 0; k < kPercentileResults.size(); ++k) values.emplace_back(samples);
    const unsigned workers = WorkerCount(samples, progress.Control());
    std::vector<std::uint64_t> passing(workers, 0), operating(workers, 0);
    std::vector<char> stopped(workers, 0);

    SplitWork(samples, workers, [&](unsigned w, std::uint64_t begin, std::uint64_t end) {
        // Each worker takes up the one sequence of draws at its first sample.
        std::mt19937_64 generator(seed);
        generator.discard(begin * kQuantityCount);
        // Counted here: a shared counter would bounce between the cores.
        std::uint64_t passed = 0, operates = 0;
        constexpr double kLeftOut = std::numeric_limits<double>::quiet_NaN();
        for (std::uint64_t i = begin; i < end; ++i) {
            const TPointOutcome outcome = model.Evaluate(DrawPoint(generator, ranges));
            // A sample that does not operate enters no percentile.
            const bool operated = Operates(outcome.failed);
            for (std::size_t k = 0; k < kPercentileResults.size(); ++k)
                values[k][i] = operated ? outcome.results[IndexOf(kPercentileResults[k])] : kLeftOut;
            operates += operated;
            if (outcome.failed == 0) ++passed;
            if ((i - begin + 1) % kItemsPerReport == 0 && !progress.Advance(kItemsPerReport, w == 0)) {
                stopped[w] = 1;
                return;
            }
        }
        passing[w] = passed;
        operating[w] = operates;
    });
    if (std::find(stopped.begin(), stopped.end(), 1) != stopped.end()) return std::nullopt;

    TMonteCarlo out{samples, seed, 0, 0, {}};
    std::uint64_t passed = 0;
    for (std::uint64_t p : passing) passed += p;
    for (std::uint64_t o : operating) out.operatingSamples += o;
    out.yield = double(passed) / double(samples);
    const std::function<bool()> stop = [&progress] { return progress.Cancelled(); };
    std::vector<char> percentilesStopped(values.size(), 0);
    SplitWork(values.size(), std::min<unsigned>(workers, values.size()),
              [&](unsigned, std::uint64_t begin, std::uint64_t end) {
                  for (std::uint64_t k = begin; k < end; ++k) {
                      bool halted = false;
                      out.percentiles[k] = PercentilesOf(values[k].begin(), samples, stop, halted);
                      percentilesStopped[k] = halted;
                  }
              });
    if (std::find(percentilesStopped.begin(), percentilesStopped.end(), 1) != percentilesStopped.end())
        return std::nullopt;
    return out;
}
