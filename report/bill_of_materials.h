#pragma once
// The bill of materials with the ratings to buy: each part's value,
// tolerance and series, and the rating its worst case over the ranges
// asks for with the designer's margins, rounded up to a common rating.

#include <optional>
#include <span>
#include <string>

#include "analysis/design_analysis.h"
#include "report/report.h"

// The derating rules, as factors over the worst case.
struct TRatingMargins {
    double resistorPower = 2;       // sense resistor power ≥ this × the worst P_sense
    double saturationCurrent = 1.2;  // inductor saturation current ≥ this × the worst peak current
    double diodeVoltage = 1.25;      // diode reverse voltage ≥ this × the highest V_in of the range
    double diodeCurrent = 1.5;       // diode average forward current ≥ this × the worst I_diode_avg

    bool operator==(const TRatingMargins&) const = default;
};

// Whether the rules can take a margin: a finite factor of 1 or more.
bool ValidMargin(double factor);
inline constexpr const char* kMarginRule = " must be a factor of 1 or more";

// A margin the rules cannot take (not ValidMargin). Names the margin
// ("the sense resistor power margin" + kMarginRule) or nullopt.
std::optional<std::string> MarginsProblem(const TRatingMargins& margins);

// The smallest of the common ratings at or above need; need itself,
// rounded up to 3 significant digits, above the largest.
double CommonRating(double need, std::span<const double> ratings);
inline constexpr double kResistorPowerRatings[] = {0.125, 0.25, 0.5, 1, 2, 3, 5};
inline constexpr double kDiodeVoltageRatings[] = {20, 30, 40, 60, 100};

TReportTable BillOfMaterials(const TDesignAnalysis& run, const TRatingMargins& margins, const TNumberFormat& format);
