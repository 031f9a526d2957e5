#pragma once
// The values of a sweep with the texts that enter them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "decimal_range.h"

struct TSweepValue {
    double value;
    std::string text;  // as pasted into the field
};

// How many threads share a sweep of this many rows: one below two blocks
// of 4096 rows, else the processor's cores, at most four.
std::size_t SweepThreadCount(std::size_t rows);
inline constexpr std::size_t kRowsPerBlock = 4096;

struct TSweepValues {
    std::vector<TSweepValue> values;
    std::size_t firstTooLong = 0;  // index of the first value whose text does not fit; values.size() if none
};

// Every value of the range with its text (see EntryTextForValue).
TSweepValues MakeSweepValues(const TDecimalRange& range, std::string_view decimalSeparator, std::size_t maxLength);
