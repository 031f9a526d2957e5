// ParseNumber against the reference grammar and conversion: the same
// success flag and, on success, the same double bit for bit (also -0).
// The first byte picks the decimal separator; the rest is the text.

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "tests/fuzz/fuzz_report.h"
#include "design/number_text.h"
#include "tests/fuzz/reference_number.h"

namespace {
constexpr std::array<std::string_view, 3> kSeparators{".", ",", "\u066b"};  // the last is two bytes

std::string Describe(bool ok, double value) {
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%s %.17g (bits %016llx)", ok ? "ok" : "fail", value,
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
    return buffer;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view separator = kSeparators[data[0] % kSeparators.size()];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const TParsedNumber got = ParseNumber(text, separator);
    const TReferenceNumber want = ReferenceParse(text, separator);
    const bool same = got.ok == want.ok &&
                      (!got.ok || std::bit_cast<std::uint64_t>(got.value) == std::bit_cast<std::uint64_t>(want.value));
    if (!same)
        Finding("ParseNumber('" + Escaped(text) + "', separator '" + Escaped(separator) + "') gave " +
                Describe(got.ok, got.value) + ", the reference " + Describe(want.ok, want.value));
    return 0;
}
