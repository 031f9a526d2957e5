#pragma once
// The text a tool pastes into an entry field to enter a given value.

#include <cstddef>
#include <string>
#include <string_view>

struct TValueText {
    std::string text;     // reads back to the value with the field's number syntax
    bool fits = false;    // whether it fits the field's MaxLength
};

// The plain decimal text of the value's shortest round-trip digits (6.5,
// 0.0005, 120) when it fits maxLength characters; otherwise the shortest
// text that reads back to the same double (.0005, 5e-4, 15e-6). Written
// with the given decimal separator; never grouped.
TValueText EntryTextForValue(double value, std::string_view decimalSeparator, std::size_t maxLength);
