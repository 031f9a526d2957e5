/*
 * Turns doubles into the texts a person reads, using the separators from TNumberFormat.
 * SignificantText is the base: it uses scientific notation with three decimals below 1e-4 or at
 * 1e15 and above, and otherwise fixed notation with enough decimals for four significant digits
 * and a grouped integer part. ValueText and SettingText build on it, and WithoutTrailingZeros
 * trims the setting, limit and offset texts. PreciseText and DeviationText call to_chars directly
 * and only swap the point for the decimal separator.
 */
#include "report/number_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "design/result_texts.h"

namespace {

// U+2212 MINUS SIGN, which OffsetText puts before negative offsets; DeviationText keeps the ASCII
// hyphen from to_chars.
constexpr std::string_view kMinus = "\u2212";

}  // namespace

std::string WithoutTrailingZeros(std::string text, const TNumberFormat& format) {
    const auto point = text.find(format.decimalSeparator);
    if (point == std::string::npos) return text;
    // The zeros of the decimals only, never those of an exponent (1.000E-10).
    const auto exponent = std::min(text.find('E'), text.size());
    // Searches back from just before the exponent. For "12.50" end is 4, and the trailing "0" is
    // erased, giving "12.5". For "1.000E-10" the search stops at the separator.
    auto end = text.find_last_not_of('0', exponent - 1) + 1;
    // When only the separator is left it goes too: "20.00" becomes "20", and "1.000E-10" becomes
    // "1E-10".
    if (end == point + format.decimalSeparator.size()) end = point;
    text.erase(end, exponent - end);
    return text;
}

std::string SignificantText(double value, const TNumberFormat& format) {
    if (!std::isfinite(value)) return std::string(kNotANumberText);
    // Zero in the same four-digit form as its neighbours in a column.
    if (value == 0) return "0" + format.decimalSeparator + "000";
    const double magnitude = std::fabs(value);
    char buffer[64];
    std::string digits;
    if (magnitude < 1e-4 || magnitude >= 1e15) {
        // Precision 3 gives d.ddde±XX: 1.23e-5 prints as "1.230e-05".
        digits.assign(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 3).ptr);
        // d.ddde±XX: the mantissa with the separator, then E and the exponent without padding.
        const auto e = digits.find('e');
        int exponent = 0;
        // from_chars rejects a leading '+', so it is skipped. "-05" parses to -5, which yields
        // "1.230E-5" without padding.
        std::from_chars(digits.data() + e + 1 + (digits[e + 1] == '+'), digits.data() + digits.size(), exponent);
        digits.erase(e);
        if (const auto point = digits.find('.'); point != std::string::npos)
            digits.replace(point, 1, format.decimalSeparator);
        return digits + "E" + std::to_string(exponent);
    }
    // For 1162, floor(log10) is 3, giving 0 decimals. For 500.2 it is 2, giving 1 decimal. For
    // 0.7054 it is -1, giving 4 decimals. The minimum is 0 decimals.
    const int decimals = std::max(0, 3 - static_cast<int>(std::floor(std::log10(magnitude))));
    // The magnitude is formatted and the sign is added separately, so grouping sees digits only.
    digits.assign(buffer, std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, decimals).ptr);
    const auto point = digits.find('.');
    std::string integer = digits.substr(0, point);
    std::string out = value < 0 ? "-" : "";
    for (std::size_t k = 0; k < integer.size(); ++k) {
        // A separator goes before each group of three counted from the right: in "1162", k=1
        // leaves 3 digits, giving "1,162".
        if (k > 0 && (integer.size() - k) % 3 == 0) out += format.thousandsSeparator;
        out += integer[k];
    }
    if (point != std::string::npos) out += format.decimalSeparator + digits.substr(point + 1);
    return out;
}

std::string ValueText(double value, std::string_view unit, const TNumberFormat& format) {
    return SignificantText(value, format) + " " + std::string(unit);
}

namespace {

std::string WithSeparator(std::string text, const TNumberFormat& format) {
    if (const auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, format.decimalSeparator);
    return text;
}

}  // namespace

std::string PreciseText(double value, std::string_view unit, const TNumberFormat& format) {
    if (!std::isfinite(value)) return std::string(kNotANumberText);
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6).ptr;
    return WithSeparator(std::string(buffer, end), format) + " " + std::string(unit);
}

std::string DeviationText(double value, double reference, double scale, const TNumberFormat& format) {
    // The negated comparison also rejects a NaN reference or scale, not only a reference of at
    // most a millionth of scale.
    if (!std::isfinite(value) || !(std::fabs(reference) > 1e-6 * std::fabs(scale))) return std::string(kNotANumberText);
    char buffer[64];
    // value 1.00012 against reference 1 gives 0.012, shown as "+0.012 %".
    const double percent = 100 * (value / reference - 1);
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, percent, std::chars_format::fixed, 3).ptr;
    std::string digits(buffer, end);
    // What rounds to zero carries no sign: "-0.000 %" and "+0.000 %" would
    // each claim a direction that the three decimals do not show.
    if (digits == "0.000" || digits == "-0.000") return WithSeparator("0.000", format) + " %";
    return (percent >= 0 ? "+" : "") + WithSeparator(digits, format) + " %";
}

std::string SettingText(double value, const TNumberFormat& format) {
    return WithoutTrailingZeros(SignificantText(value, format), format);
}

std::string LimitText(double value, const TNumberFormat& format) {
    return WithoutTrailingZeros(FormatNumber(value, TMask::Fixed3, format), format);
}

std::string OffsetText(double value, double nominal, const TNumberFormat& format) {
    // The sign is taken from percent, and the magnitude is formatted by itself, so the chosen
    // minus sign replaces the hyphen.
    const double percent = (value / nominal - 1) * 100;
    std::string text = WithoutTrailingZeros(FormatNumber(std::fabs(percent), TMask::Fixed2, format), format);
    // An offset that the mask rounds and trimming reduces to "0" carries no sign.
    if (text == "0") return "0 %";
    return std::string(percent < 0 ? kMinus : "+") + text + " %";
}
