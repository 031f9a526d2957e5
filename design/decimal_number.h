#pragma once
// A decimal number exactly as written, digits × 10^exponent, and the double
// nearest to it: the one conversion from decimal to double of the program
// (entry texts, sweep values, standard part values).

#include <cstdint>
#include <optional>
#include <string>

struct TDecimal {
    bool negative = false;
    std::string digits;         // decimal digits; leading and trailing zeros allowed
    std::int64_t exponent = 0;  // value = digits × 10^exponent
};

// Correctly rounded; a value beyond the largest double gives nullopt, a
// nonzero value below the smallest gives 0 (with the sign).
std::optional<double> NearestDouble(const TDecimal& decimal);
