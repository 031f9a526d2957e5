#pragma once
// The design analysis in words and numbers for a person, with the user's
// separators: shared by the command line, the window and the reports.

#include <string>

#include "design/number_text.h"
#include "analysis/worst_case.h"

// A number text without the trailing zeros of its decimals, and without
// the separator when no decimal is left (12.50 -> 12.5, 20.00 -> 20,
// 1.000E-10 -> 1E-10).
std::string WithoutTrailingZeros(std::string text, const TNumberFormat& format);
// At least four significant digits, the integer part grouped, no exponent
// between 1e-4 and 1e15 (1,162, 500.2, 0.7054, 0.1250, 0.000); "—" when not
// finite.
std::string SignificantText(double value, const TNumberFormat& format);
// The same followed by a space and the unit.
std::string ValueText(double value, std::string_view unit, const TNumberFormat& format);

// A point by its varied quantities: voltages by value, toleranced parts by
// their offset from nominal ("V_in 20.00 V, L −20 %"); "the nominal design"
// where nothing is varied.
std::string PointText(const TPoint& point, const TAnalysis& analysis, const TNumberFormat& format);

// What a failing check means at its first failing point, with the value
// that fails and the limit ("f_sw reaches 1,162 kHz at V_in 20.00 V,
// L −20 %: above the 1.15 MHz test limit"). The check must have failed.
std::string CheckSentence(TCheck check, const TAnalysis& analysis, const TDesignState& nominal,
                          const TAnalysisSettings& settings, const TNumberFormat& format);

// "12 of 125 points".
std::string FailureCountText(TCheck check, const TAnalysis& analysis);

// The line about what the loss figures leave out.
extern const char* const kLossesNote;
