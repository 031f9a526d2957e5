#pragma once
// Sharing a long run of independent items over the processor's cores, and
// telling the caller how far it has come. The analysis needs both cores to
// meet its wall-time figure (see bench/analysis).

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

// Progress reports and cancellation for a long analysis.
struct TAnalysisControl {
    // Called on the calling thread with the share done, 0 to 1.
    std::function<void(double)> progress;
    // When set and true, the analysis stops early and gives no result.
    const std::atomic<bool>* cancel = nullptr;
    // At most this many threads; 0: one per core.
    unsigned maxWorkers = 0;
};

// Counts the items done by all workers; only the worker on the calling
// thread reports.
class TProgress {
public:
    TProgress(std::uint64_t total, const TAnalysisControl& control) : total_(total), control_(control) {}

    const TAnalysisControl& Control() const { return control_; }

    // Adds items done; returns false once the run is cancelled.
    bool Advance(std::uint64_t items, bool onCallingThread) {
        const std::uint64_t done = done_.fetch_add(items, std::memory_order_relaxed) + items;
        if (onCallingThread && control_.progress && total_ > 0) control_.progress(double(done) / double(total_));
        return !Cancelled();
    }
    bool Cancelled() const { return control_.cancel && control_.cancel->load(std::memory_order_relaxed); }

private:
    std::uint64_t total_;
    const TAnalysisControl& control_;
    std::atomic<std::uint64_t> done_{0};
};

// Items a worker takes between progress reports and cancellation checks.
inline constexpr std::uint64_t kItemsPerReport = 1 << 16;

// How many workers share count items: one for small runs, where starting
// a thread costs more than it saves; else one per core.
inline unsigned WorkerCount(std::uint64_t count, const TAnalysisControl& control) {
    if (count < 20000) return 1;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return control.maxWorkers == 0 ? cores : std::min(cores, control.maxWorkers);
}

// Runs part(worker, begin, end) over consecutive slices of [0, count), the
// first on the calling thread, and waits for all.
template <class Part>
void SplitWork(std::uint64_t count, unsigned workers, Part&& part) {
    auto slice = [&](unsigned w) { part(w, count * w / workers, count * (w + 1) / workers); };
    std::vector<std::thread> helpers;
    for (unsigned w = 1; w < workers; ++w) helpers.emplace_back(slice, w);
    slice(0);
    for (std::thread& helper : helpers) helper.join();
}
