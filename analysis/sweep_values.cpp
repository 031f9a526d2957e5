/*
 * Pairs each value of a decimal range with its entry-field text and records the first index whose
 * text exceeds maxLength.
 */
#include "analysis/sweep_values.h"

#include "analysis/value_text.h"

TSweepValues MakeSweepValues(const TDecimalRange& range, std::string_view decimalSeparator, std::size_t maxLength) {
    TSweepValues result;
    const std::size_t count = range.Count();
    result.values.reserve(count);
    // count stands for none too long; only the first misfit's index is kept.
    result.firstTooLong = count;
    for (std::size_t i = 0; i < count; ++i) {
        const double value = range.ValueAt(i);
        TValueText text = EntryTextForValue(value, decimalSeparator, maxLength);
        if (!text.fits && result.firstTooLong == count) result.firstTooLong = i;
        result.values.push_back({value, std::move(text.text)});
    }
    return result;
}
