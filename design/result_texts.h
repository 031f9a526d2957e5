#pragma once
// How each result label shows its quantity: a mask and a unit suffix.

#include <string>

#include "design/number_text.h"
#include "design/view.h"

struct TResultLabelFormat {
    TMask mask;
    const char* suffix;  // begins with a space; µ is U+00B5
};

const TResultLabelFormat& ResultLabelFormat(TResultLabel label);

// The quantity formatted with the label's mask, followed by its suffix.
std::string ResultText(TResultLabel label, double value, const TNumberFormat& format);
