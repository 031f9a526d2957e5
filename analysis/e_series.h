#pragma once
// The standard value series E6, E12, E24 and E96 of resistors, inductors
// and capacitors.

#include <optional>
#include <span>
#include <string_view>

enum class TESeries { E6, E12, E24, E96 };

std::string_view ESeriesName(TESeries series);
// The series' significant digits in one decade (10..68 or 100..976).
std::span<const int> ESeriesDigits(TESeries series);

// The largest series value at or below target and the smallest at or above
// it (equal when target is a series value). Each is the double nearest to
// its decimal (0.287 is the double of "0.287", not 2.87 x 0.1). Nothing
// for a target that is not finite and above 0.
struct TENeighbours {
    double below;
    double above;
};
std::optional<TENeighbours> ESeriesNeighbours(TESeries series, double target);

// Whether value is one of the series' values (as the double nearest it).
bool InESeries(TESeries series, double value);
