#pragma once
// Standard part values for a design: the E24 and E96 sense resistors either
// side of R_sense_calc, and the E6 and E12 inductors at or above L_min and
// at or above the inductance that keeps f_sw at the device's f_max, each
// entered into the design as the window would take it.

#include <optional>
#include <string>
#include <vector>

#include "analysis/design_input.h"
#include "design/session.h"

struct TSuggestTargets {
    double R_sense_calc;
    double L_min;
    double L_f_max;  // with the design's R_sense, f_sw equals f_max here
    double f_max;
};

struct TCandidate {
    std::size_t option;  // index into kDesignOptions: rsense or l
    double value;
    std::vector<std::string> series;     // "E24", ...
    std::vector<std::string> positions;  // "below R_sense_calc", ...
    std::string text;                    // as pasted into the field
    bool enterable = false;              // text fits the field's MaxLength
    // When enterable: the design with the candidate entered.
    std::optional<TDesignSession> design;
    double committed = 0;    // the quantity after the field's exit rule
    bool corrected = false;  // the design ends with another value than the candidate
    bool flagged = false;    // message lines besides the closing one, or coloured fields
    std::vector<std::string> notes;  // what was corrected or flagged, for a person
};

struct TSuggestion {
    TDesignSession design;  // the design options alone
    TSuggestTargets targets;
    std::vector<TCandidate> candidates;  // sense resistors, then inductors, each by value
};

TSuggestion Suggest(const TDesignInput& input);
