#include "report/analysis_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "design/frequency_limits.h"
#include "design/result_texts.h"

const char* const kLossesNote =
    "Losses are conduction losses only (sense resistor, switch, diode, inductor DCR) with an ideal triangular "
    "inductor current; switching, gate-drive and core losses are not modelled.";

namespace {

constexpr std::string_view kMinus = "\u2212";

// A limit such as 4.5 V or 1.15 MHz: up to three decimals, no trailing zeros.
std::string LimitText(double value, const TNumberFormat& format) {
    return WithoutTrailingZeros(FormatNumber(value, TMask::Fixed3, format), format);
}

std::string OffsetText(double value, double nominal, const TNumberFormat& format) {
    const double percent = (value / nominal - 1) * 100;
    std::string text = WithoutTrailingZeros(FormatNumber(std::fabs(percent), TMask::Fixed2, format), format);
    if (text == "0") return "0 %";
    return std::string(percent < 0 ? kMinus : "+") + text + " %";
}

double Result(const TPointOutcome& outcome, TResultId r) { return outcome.results[IndexOf(r)]; }

std::string Frequency(double f_sw, const TNumberFormat& format) {
    return ResultText(TResultLabel::f_rev3201, f_sw, format);
}

}  // namespace

std::string WithoutTrailingZeros(std::string text, const TNumberFormat& format) {
    const auto point = text.find(format.decimalSeparator);
    if (point == std::string::npos) return text;
    // The zeros of the decimals only, never those of an exponent (1.000E-10).
    const auto exponent = std::min(text.find('E'), text.size());
    auto end = text.find_last_not_of('0', exponent - 1) + 1;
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
        digits.assign(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 3).ptr);
        // d.ddde±XX: the mantissa with the separator, then E and the exponent without padding.
        const auto e = digits.find('e');
        int exponent = 0;
        std::from_chars(digits.data() + e + 1 + (digits[e + 1] == '+'), digits.data() + digits.size(), exponent);
        digits.erase(e);
        if (const auto point = digits.find('.'); point != std::string::npos)
            digits.replace(point, 1, format.decimalSeparator);
        return digits + "E" + std::to_string(exponent);
    }
    const int decimals = std::max(0, 3 - static_cast<int>(std::floor(std::log10(magnitude))));
    digits.assign(buffer, std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, decimals).ptr);
    const auto point = digits.find('.');
    std::string integer = digits.substr(0, point);
    std::string out = value < 0 ? "-" : "";
    for (std::size_t k = 0; k < integer.size(); ++k) {
        if (k > 0 && (integer.size() - k) % 3 == 0) out += format.thousandsSeparator;
        out += integer[k];
    }
    if (point != std::string::npos) out += format.decimalSeparator + digits.substr(point + 1);
    return out;
}

std::string ValueText(double value, std::string_view unit, const TNumberFormat& format) {
    return SignificantText(value, format) + " " + std::string(unit);
}

std::string PointText(const TPoint& point, const TAnalysis& analysis, const TNumberFormat& format) {
    std::string out;
    for (TQuantity q : kQuantities) {
        if (!analysis.ranges[IndexOf(q)].Varied()) continue;
        if (!out.empty()) out += ", ";
        out += std::string(QuantityName(q)) + " ";
        const double value = point[IndexOf(q)];
        if (q == TQuantity::V_in || q == TQuantity::V_led || q == TQuantity::V_f)
            out += FormatNumber(value, TMask::Fixed2, format) + " V";
        else
            out += OffsetText(value, analysis.nominalPoint[IndexOf(q)], format);
    }
    return out.empty() ? "the nominal design" : out;
}

std::string CheckSentence(TCheck check, const TAnalysis& analysis, const TDesignState& nominal,
                          const TAnalysisSettings& settings, const TNumberFormat& format) {
    const TCheckSummary& summary = analysis.checks[IndexOf(check)];
    const TPointOutcome& at = *summary.atFirst;
    const TPoint& point = *summary.first;
    const TDeviceProfile& device = ProfileOf(nominal.device);
    const std::string where = " at " + PointText(point, analysis, format);
    const std::string vin = FormatNumber(point[IndexOf(TQuantity::V_in)], TMask::Fixed2, format) + " V";
    const double f_sw = Result(at, TResultId::f_sw);
    switch (check) {
        case TCheck::vin_below_min:
            return "V_in is " + vin + where + ": below the " + LimitText(device.V_in_min, format) + " V minimum of " +
                   device.name;
        case TCheck::vin_above_max:
            return "V_in is " + vin + where + ": above the " + LimitText(device.V_in_max, format) + " V maximum of " +
                   device.name;
        case TCheck::headroom: {
            TDesignState s = nominal;
            s.V_led = point[IndexOf(TQuantity::V_led)];
            s.V_sense_high = point[IndexOf(TQuantity::V_sense_high)];
            return "V_in is " + vin + where + ": below V_led + V_sense_high + V_switch + 0.5 V = " +
                   FormatNumber(double(HeadroomSupply(s)), TMask::Fixed2, format) + " V";
        }
        case TCheck::f_above_max:
            return "f_sw reaches " + Frequency(f_sw, format) + where + ": above the " +
                   LimitText(device.f_max / 1000, format) + " MHz maximum of " + device.name;
        case TCheck::f_above_test_limit:
            return "f_sw reaches " + Frequency(f_sw, format) + where + ": above the " +
                   LimitText(FrequencyTestLimit(nominal.device) / 1000, format) + " MHz test limit";
        case TCheck::f_below_20k:
            return "f_sw falls to " + Frequency(f_sw, format) + where + ": below " +
                   LimitText(kAudibleFrequency, format) + " kHz, audible";
        case TCheck::f_below_15k:
            return "f_sw falls to " + Frequency(f_sw, format) + where + ": below the " +
                   LimitText(kLowestFrequency, format) + " kHz test limit";
        case TCheck::current_accuracy:
            return "I_led_real is " + ValueText(Result(at, TResultId::I_led_real), "A", format) + where +
                   ": more than \u00b1" + WithoutTrailingZeros(FormatNumber(settings.currentAccuracy, TMask::Fixed2, format), format) +
                   " % from I_led " + FormatNumber(nominal.I_led, TMask::Fixed3, format) + " A";
        case TCheck::not_finite:
            return "a result is not finite" + where;
    }
    return {};
}

std::string FailureCountText(TCheck check, const TAnalysis& analysis) {
    return std::to_string(analysis.checks[IndexOf(check)].count) + " of " + std::to_string(analysis.points) +
           (analysis.points == 1 ? " point" : " points");
}
