#pragma once
// The values of a sweep with the texts that enter them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/decimal_range.h"

struct TSweepValue {
    double value;
    std::string text;  // as pasted into the field
};

struct TSweepValues {
    std::vector<TSweepValue> values;
    std::size_t firstTooLong = 0;  // index of the first value whose text does not fit; values.size() if none
};

// Every value of the range with its text (see EntryTextForValue).
TSweepValues MakeSweepValues(const TDecimalRange& range, std::string_view decimalSeparator, std::size_t maxLength);
