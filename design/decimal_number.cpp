/*
 * Turns an exact decimal into the nearest double by rebuilding it as a digit string with an
 * exponent and parsing that with from_chars.
 */
#include "design/decimal_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

std::optional<double> NearestDouble(const TDecimal& d) {
    const double zero = d.negative ? -0.0 : 0.0;
    const auto first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) return zero;
    const auto last = d.digits.find_last_not_of('0');
    // Significant digits only, so that the exponent's size tells the magnitude.
    std::string text = d.digits.substr(first, last + 1 - first);
    // Each trailing zero dropped raises the exponent by one: digits 01200 with exponent -3 become
    // 12e-1, magnitude 1.
    const std::int64_t exponent = d.exponent + static_cast<std::int64_t>(d.digits.size() - 1 - last);

    // Decimal magnitude: the value lies in [10^(m-1), 10^m).
    const std::int64_t magnitude = exponent + static_cast<std::int64_t>(text.size());
    // Far beyond the double range either way the answer is known without parsing.
    if (magnitude > 310) return std::nullopt;
    if (magnitude < -330) return zero;

    text += 'e';
    text += std::to_string(exponent);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);  // locale-free
    if (ec == std::errc::result_out_of_range) {
        if (magnitude < 0) return zero;
        return std::nullopt;
    }
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return d.negative ? -value : value;
}
