#pragma once
// The design analysis as tables for a person, with the user's separators:
// the same cells in the window, its PDF report and the Markdown report.

#include <string>

#include "analysis/design_analysis.h"
#include "report/report.h"

// Each quantity's range, or its one value where it is not varied.
TReportTable RangesTable(const TAnalysis& analysis, const TNumberFormat& format);
// "Grid 5 values per varied quantity, 125 points; DCR 0 Ohm; current accuracy ±5 %."
std::string GridText(const TAnalysis& analysis, const TAnalysisSettings& settings, const TNumberFormat& format);

// "Worst case": one row per result (f_sw ... efficiency) with nominal,
// minimum, maximum and the points where they are reached.
TReportTable WorstCaseTable(const TAnalysis& analysis, const TNumberFormat& format);
// "Checks": one row per check with its failing points and, where it
// fails, the first failing point in words; failing rows highlighted.
TReportTable ChecksTable(const TDesignAnalysis& run, const TNumberFormat& format);
// "Part stresses": what each part must be rated for at the worst case.
TReportTable StressTable(const TAnalysis& analysis, const TNumberFormat& format);
// "Parts to buy": the suggested sense resistors and inductors, each with
// the results of the design it gives and the verdict; rows in the order of
// suggestion.candidates.
TReportTable PartsTable(const TSuggestion& suggestion);

// "ok", "corrected", "flagged", "corrected, flagged" or "does not fit the field".
std::string CandidateVerdict(const TCandidate& candidate);
// "R_sense 0.27 Ohm", "L 47 µH".
std::string CandidateName(const TCandidate& candidate);

// One line on what the analysis found: "REV3201, 125 grid points: no check
// fails." or "...: 2 checks fail (f_above_max, f_above_test_limit)."
std::string AnalysisStatusText(const TDesignAnalysis& run);
