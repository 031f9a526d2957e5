#pragma once
// Monte Carlo over the ranges: every sample draws all seven quantities, in
// quantity order, uniformly in their ranges from one std::mt19937_64 seeded
// with the seed; the percentiles of a few results over the samples that
// operate, and the yield over all samples.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>

#include "analysis/point_model.h"
#include "analysis/work_split.h"

inline constexpr std::array<TResultId, 5> kPercentileResults{
    TResultId::I_led_real, TResultId::f_sw, TResultId::duty, TResultId::I_sense_peak, TResultId::efficiency};

// Nearest rank over the finite values at operating samples: the
// ⌈p/100 × n⌉-th smallest of those n.
struct TPercentiles {
    double p1, p50, p99;
};

struct TMonteCarlo {
    std::uint64_t samples;
    std::uint64_t seed;
    std::uint64_t operatingSamples;
    double yield;  // the share of samples that fail no check
    std::array<std::optional<TPercentiles>, kPercentileResults.size()> percentiles;  // nullopt: none counts
};

// u = (next() >> 11) × 2^−53; value = low + (high − low) × u, formed in
// extended precision and rounded once. Advances the generator by seven.
TPoint DrawPoint(std::mt19937_64& generator, const std::array<TRange, kQuantityCount>& ranges);

// The percentiles of values[0..n), ignoring values that are not finite;
// nullopt where none is, or when stop() says so between passes over them.
// Reorders the values.
std::optional<TPercentiles> PercentilesOf(double* values, std::size_t n, const std::function<bool()>& stop,
                                          bool& stopped);

// nullopt when the run was cancelled.
std::optional<TMonteCarlo> MonteCarlo(const TPointModel& model, const std::array<TRange, kQuantityCount>& ranges,
                                      std::uint64_t samples, std::uint64_t seed, TProgress& progress);
