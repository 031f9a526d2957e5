#pragma once
// Monte Carlo over the ranges: every sample draws all seven quantities, in
// quantity order, uniformly in their ranges from one std::mt19937_64 seeded
// with the seed; the percentiles of a few results and the yield.

#include <array>
#include <cstdint>
#include <optional>
#include <random>

#include "analysis/point_model.h"
#include "analysis/work_split.h"

inline constexpr std::array<TResultId, 5> kPercentileResults{
    TResultId::I_led_real, TResultId::f_sw, TResultId::duty, TResultId::I_sense_peak, TResultId::efficiency};

// Nearest rank over the finite values: the ⌈p/100 × n⌉-th smallest.
struct TPercentiles {
    double p1, p50, p99;
};

struct TMonteCarlo {
    std::uint64_t samples;
    std::uint64_t seed;
    double yield;  // the share of samples that fail no check
    std::array<std::optional<TPercentiles>, kPercentileResults.size()> percentiles;  // nullopt: no finite value
};

// u = (next() >> 11) × 2^−53; value = low + (high − low) × u, formed in
// extended precision and rounded once. Advances the generator by seven.
TPoint DrawPoint(std::mt19937_64& generator, const std::array<TRange, kQuantityCount>& ranges);

// nullopt when the run was cancelled.
std::optional<TMonteCarlo> MonteCarlo(const TPointModel& model, const std::array<TRange, kQuantityCount>& ranges,
                                      std::uint64_t samples, std::uint64_t seed, TProgress& progress);
