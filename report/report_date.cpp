/*
 * Gives dates as YYYY-MM-DD: the local date of a moment, or for reports the UTC date of
 * SOURCE_DATE_EPOCH when that parses fully as an integer.
 */
#include "report/report_date.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace {

std::string Format(const std::tm& parts) {
    char text[32];
    // strftime returns 0 when the text does not fit; the ten characters fit in 32.
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
    return std::string(text, n);
}

}  // namespace

std::string IsoDate(std::time_t moment) {
    std::tm parts{};
    localtime_r(&moment, &parts);
    return Format(parts);
}

std::string ReportDate() {
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        long long seconds = 0;
        const char* end = epoch + std::strlen(epoch);
        const auto [stop, error] = std::from_chars(epoch, end, seconds);
        // A value with trailing characters, or one out of range, falls back to today's local date.
        if (error == std::errc() && stop == end) {
            // The convention's moments are read in UTC.
            const std::time_t moment = static_cast<std::time_t>(seconds);
            std::tm parts{};
            gmtime_r(&moment, &parts);
            return Format(parts);
        }
    }
    return IsoDate(std::time(nullptr));
}
