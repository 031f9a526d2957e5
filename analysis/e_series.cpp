/*
 * Holds the significant digits of the four E series and finds the series values either side of a
 * target. ESeriesNeighbours scans four exponents around the target's decade and turns each digit
 * string and exponent into a value through NearestDouble, so each value is the double of its
 * decimal text. InESeries asks whether the lower neighbour equals the value itself.
 */
#include "analysis/e_series.h"

#include <array>
#include <cmath>
#include <string>

#include "design/decimal_number.h"

namespace {

constexpr std::array<int, 6> kE6{10, 15, 22, 33, 47, 68};
constexpr std::array<int, 12> kE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> kE24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                   33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 96> kE96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158,
    162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255,
    261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

// digits x 10^exponent as the nearest double.
double SeriesValue(int digits, int exponent) { return NearestDouble({false, std::to_string(digits), exponent}).value_or(0); }

}  // namespace

std::string_view ESeriesName(TESeries series) {
    switch (series) {
        case TESeries::E6: return "E6";
        case TESeries::E12: return "E12";
        case TESeries::E24: return "E24";
        case TESeries::E96: return "E96";
    }
    return "";
}

std::span<const int> ESeriesDigits(TESeries series) {
    switch (series) {
        case TESeries::E6: return kE6;
        case TESeries::E12: return kE12;
        case TESeries::E24: return kE24;
        case TESeries::E96: return kE96;
    }
    return {};
}

std::optional<TENeighbours> ESeriesNeighbours(TESeries series, double target) {
    if (!std::isfinite(target) || target <= 0) return std::nullopt;
    const std::span<const int> digits = ESeriesDigits(series);
    // Two-digit tables hold 10..68 and E96 holds 100..976, so the exponent is offset by the digit
    // count to land the digits in the target's decade.
    const int digitCount = series == TESeries::E96 ? 3 : 2;
    // The decade of target, widened by one on each side against rounding of log10.
    const int decade = static_cast<int>(std::floor(std::log10(target)));
    std::optional<double> below, above;
    // For target 4.7 in E24: decade 0, exponents -2..1, values 0.10 up to 910. Below ends at 4.7
    // and above stays at 4.7, so the two are equal.
    for (int exponent = decade - digitCount; exponent <= decade - digitCount + 3; ++exponent) {
        for (int d : digits) {
            const double value = SeriesValue(d, exponent);
            // Values rise through both loops, so below ends as the last value at or under target
            // and above keeps the first at or over it.
            if (value <= target) below = value;
            if (value >= target && !above) above = value;
        }
    }
    if (!below || !above) return std::nullopt;  // beyond the range of doubles
    return TENeighbours{*below, *above};
}

bool InESeries(TESeries series, double value) {
    const std::optional<TENeighbours> n = ESeriesNeighbours(series, value);
    // A series value is its own lower neighbour; zero, negative or non-finite values give nothing
    // and so false.
    return n && n->below == value;
}
