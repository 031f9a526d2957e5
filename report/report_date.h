#pragma once
// The date a report carries, in ISO 8601 (2026-12-15).

#include <ctime>
#include <string>

// The calendar date of a moment, in the local time zone.
std::string IsoDate(std::time_t moment);

// Today's date; where SOURCE_DATE_EPOCH is set (reproducible builds and
// tests), the date of that moment in UTC instead.
std::string ReportDate();
