/*
 * Computes every sweep value and its entry text, split over up to four threads that each fill
 * their own index range of a vector sized beforehand.
 */
#include "sweep_values.h"

#include <algorithm>
#include <thread>

#include "value_text.h"

std::size_t SweepThreadCount(std::size_t rows) {
    constexpr unsigned kMaxThreads = 4;
    if (rows < 2 * kRowsPerBlock) return 1;
    return std::max(1u, std::min(kMaxThreads, std::thread::hardware_concurrency()));
}

TSweepValues MakeSweepValues(const TDecimalRange& range, std::string_view decimalSeparator, std::size_t maxLength) {
    TSweepValues result;
    const std::size_t count = range.Count();
    result.values.resize(count);
    const std::size_t threads = SweepThreadCount(count);
    // One slot per thread, each starting at count as "none found"; the smallest slot is the first
    // too-long index overall, or count when all texts fit.
    std::vector<std::size_t> firstTooLong(threads, count);
    auto part = [&](std::size_t t) {
        for (std::size_t i = count * t / threads; i < count * (t + 1) / threads; ++i) {
            const double value = range.ValueAt(i);
            TValueText text = EntryTextForValue(value, decimalSeparator, maxLength);
            if (!text.fits) firstTooLong[t] = std::min(firstTooLong[t], i);
            result.values[i] = {value, std::move(text.text)};
        }
    };
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(part, t);
    part(0);
    for (std::thread& helper : helpers) helper.join();
    result.firstTooLong = *std::min_element(firstTooLong.begin(), firstTooLong.end());
    return result;
}
