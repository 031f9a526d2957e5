// FormatNumber for arbitrary doubles, every mask and several separator
// pairs. Below 1e18 the text must be the reference text exactly (18
// significant digits, then cut at the mask with a half going up) and parse
// back to the rounded value; from 1e18 up it is the general format with at
// most 15 significant digits; a value that is not finite shows the dash.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "tests/fuzz/fuzz_report.h"
#include "design/number_text.h"
#include "tests/fuzz/reference_number.h"

namespace {

struct TMaskCase {
    TMask mask;
    int decimals;
    bool grouped;
};

constexpr std::array<TMaskCase, 6> kMasks{{
    {TMask::Fixed2, 2, false},
    {TMask::Fixed3, 3, false},
    {TMask::Fixed4, 4, false},
    {TMask::Fixed1, 1, false},
    {TMask::Fixed0, 0, false},
    {TMask::Grouped0, 0, true},
}};

const std::array<TNumberFormat, 4> kFormats{{
    {".", ","},
    {",", "."},
    {"\u066b", "\u066c"},  // two-byte separators
    {",", "\u00a0"},       // a no-break space for grouping
}};

// A double from the input: any bit pattern, or one that sits on or next to
// a half of the last decimal of some mask, where rounding goes wrong first.
double ValueFrom(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0: return in.ConsumeFloatingPoint<double>();
        case 1: {
            const auto raw = in.ConsumeIntegral<std::uint64_t>();
            double value;
            static_assert(sizeof value == sizeof raw);
            __builtin_memcpy(&value, &raw, sizeof value);
            return value;
        }
        default: {
            const auto units = in.ConsumeIntegralInRange<std::int64_t>(-999999999999999, 999999999999999);
            const int decimals = in.ConsumeIntegralInRange(0, 6);
            double value = (static_cast<double>(units) + 0.5) / std::pow(10.0, decimals);
            const int steps = in.ConsumeIntegralInRange(-2, 2);
            for (int i = 0; i < steps; ++i) value = std::nextafter(value, INFINITY);
            for (int i = 0; i > steps; --i) value = std::nextafter(value, -INFINITY);
            return value;
        }
    }
}

std::string Describe(double value, const TMaskCase& mask, const TNumberFormat& format, const std::string& text) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g (%a)", value, value);
    return std::string("FormatNumber(") + buffer + ", mask " + std::to_string(static_cast<int>(mask.mask)) +
           ", '" + Escaped(format.decimalSeparator) + "'/'" + Escaped(format.thousandsSeparator) + "') = '" +
           Escaped(text) + "'";
}

// The general format: -?d(sep d{1,14})?E[+-]?digits, no trailing zero
// among the decimals, and the value's 15 significant digits.
void CheckGeneral(double value, const TMaskCase& mask, const TNumberFormat& format, const std::string& text) {
    auto fail = [&](const char* why) { Finding(Describe(value, mask, format, text) + ": " + why); };
    std::string plain;  // in "C" syntax
    std::size_t at = 0;
    if (text[at] == '-') plain += text[at++];
    std::string mantissa;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) mantissa += text[at++];
    if (mantissa.size() != 1 || mantissa == "0") fail("the mantissa must start with one nonzero digit");
    std::string decimals;
    if (text.compare(at, format.decimalSeparator.size(), format.decimalSeparator) == 0) {
        at += format.decimalSeparator.size();
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) decimals += text[at++];
        if (decimals.empty() || decimals.back() == '0') fail("the decimals are empty or end in 0");
    }
    if (1 + decimals.size() > 15) fail("more than 15 significant digits");
    if (at >= text.size() || text[at] != 'E') fail("no exponent");
    const std::string exponent = text.substr(at + 1);
    if (exponent.empty() || exponent.find_first_not_of("+-0123456789") != std::string::npos) fail("bad exponent");
    plain += mantissa + "." + decimals + "e" + exponent;
    if (ReferenceStrtod(plain) != ReferenceRoundTo15Digits(value)) fail("not the value's 15 significant digits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const TMaskCase& mask = kMasks[in.ConsumeIntegralInRange<std::size_t>(0, kMasks.size() - 1)];
    const TNumberFormat& format = kFormats[in.ConsumeIntegralInRange<std::size_t>(0, kFormats.size() - 1)];
    const double value = ValueFrom(in);

    const std::string text = FormatNumber(value, mask.mask, format);
    if (!std::isfinite(value)) {
        if (text != kNotANumberText) Finding(Describe(value, mask, format, text) + ": a value that is not finite shows the dash");
        return 0;
    }
    if (std::fabs(value) >= 1e18) {
        CheckGeneral(value, mask, format, text);
        return 0;
    }

    const std::string want =
        ReferenceFixedText(value, mask.decimals, mask.grouped, format.decimalSeparator, format.thousandsSeparator);
    if (text != want) Finding(Describe(value, mask, format, text) + ": the reference text is '" + Escaped(want) + "'");

    // The text parses back, without its grouping, to the rounded value.
    std::string ungrouped = text;
    if (mask.grouped)
        for (std::size_t at; (at = ungrouped.find(format.thousandsSeparator)) != std::string::npos;)
            ungrouped.erase(at, format.thousandsSeparator.size());
    const TParsedNumber back = ParseNumber(ungrouped, format.decimalSeparator);
    const TReferenceNumber backReference = ReferenceParse(ungrouped, format.decimalSeparator);
    if (!back.ok || !backReference.ok || back.value != backReference.value)
        Finding(Describe(value, mask, format, text) + ": does not parse back");
    if (std::signbit(back.value) && back.value == 0) Finding(Describe(value, mask, format, text) + ": shows -0");
    if (std::fabs(back.value - value) > 0.5 * std::pow(10.0, -mask.decimals) * (1 + 1e-12) + std::fabs(value) * 1e-15)
        Finding(Describe(value, mask, format, text) + ": further than half a unit of the last decimal");
    return 0;
}
