#pragma once
// Standard part values for a design: the E24 and E96 sense resistors either
// side of R_sense_calc, and the E6 and E12 inductors at or above L_min and
// at or above the inductance that keeps f_sw at the device's f_max, each
// entered into the design as the window would take it.

#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_settings.h"
#include "analysis/design_input.h"
#include "analysis/quantities.h"
#include "analysis/work_split.h"
#include "design/session.h"

struct TSuggestTargets {
    double R_sense_calc;
    double L_min;
    double L_f_max;  // with the design's R_sense, f_sw equals f_max here
    double f_max;
};

// What the program corrected or flagged when a candidate was entered.
struct TCandidateNote {
    enum class TKind {
        EndsAs,       // the field ends with text, not the candidate
        Message,      // the pass added the message line text
        FieldColour,  // the entry field ends in colour
        LabelColour,  // the result label ends in colour
        TooLong,      // the candidate's text needs more than maxLength characters of the field
    };
    TKind kind;
    TEntryField field{};
    TResultLabel label{};
    TColour colour{};
    std::string text;
    std::size_t maxLength = 0;
};

// The analysis of the design with a candidate in place, over the ranges of
// the settings: its points, those that operate, those that fail any design
// check (kDesignChecks), and the failures of each check.
struct TOverRanges {
    std::uint64_t points = 0;
    std::uint64_t operatingPoints = 0;
    std::uint64_t failingPoints = 0;
    std::array<std::uint64_t, kCheckCount> checks{};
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
    std::vector<TCandidateNote> notes;  // what was corrected or flagged
    // With analysis settings, for a candidate that fits its field.
    std::optional<TOverRanges> overRanges;
};

struct TSuggestion {
    TDesignSession design;  // the design options alone
    TSuggestTargets targets;
    std::vector<TCandidate> candidates;  // sense resistors, then inductors, each by value
};

// With settings (which must pass SettingsProblem for the entered design),
// each candidate that fits its field is also analysed over their ranges.
// A run that control's cancel flag stops leaves overRanges empty.
TSuggestion Suggest(const TDesignInput& input, const TAnalysisSettings* settings = nullptr,
                    const TAnalysisControl& control = {});
