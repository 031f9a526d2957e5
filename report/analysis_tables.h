#pragma once
// The design analysis as tables for a person, with the user's separators:
// the same cells in the window, its PDF report and the text reports.

#include <string>

#include "analysis/design_analysis.h"
#include "report/report.h"

// Each quantity's range, or its one value where it is not varied.
TReportTable RangesTable(const TAnalysis& analysis, const TNumberFormat& format);
// "Grid: 5 values per varied quantity, 125 points, all operate; inductor DCR 0 Ω; current accuracy ±5 %."
std::string GridText(const TAnalysis& analysis, const TAnalysisSettings& settings, const TNumberFormat& format);

// "Worst case": one row per result (named "switching frequency f_sw", ...)
// with nominal, minimum, maximum over the operating points and where each
// is reached.
TReportTable WorstCaseTable(const TAnalysis& analysis, const TNumberFormat& format);
// "Checks": one row per check, named in words, with its failing points and,
// where it fails, the first failing point in words; failing rows highlighted.
TReportTable ChecksTable(const TDesignAnalysis& run, const TNumberFormat& format);
// "Part stresses": what each part must be rated for at the worst case.
TReportTable StressTable(const TAnalysis& analysis, const TNumberFormat& format);
// "Monte Carlo": the percentiles of a few results; the yield in its name.
TReportTable MonteCarloTable(const TMonteCarlo& mc, const TNumberFormat& format);
// "Operating points": the nominal design at the V_in range's minimum, the
// design's V_in and the maximum.
TReportTable OperatingPointsTable(const TDesignAnalysis& run, const TNumberFormat& format);

// "Parts to buy": the suggested sense resistors and inductors, each with
// the results of the design it gives, the verdict, and where analysed the
// verdict over the ranges; rows in the order of suggestion.candidates. The
// part that the design holds now is marked in its name.
TReportTable PartsTable(const TSuggestion& suggestion, const TDesignState& nominal, double currentAccuracy,
                        const TNumberFormat& format);

// "ok", "corrected", "flagged", "corrected, flagged" or "does not fit the field".
std::string CandidateVerdict(const TCandidate& candidate);
// "R_sense 0.27 Ω", "L 47 µH".
std::string CandidateName(const TCandidate& candidate);
// Whether the candidate is the part the design holds.
bool InTheDesign(const TCandidate& candidate, const TDesignState& nominal);

// One line on what the analysis found: "REV3201, 125 grid points, all
// operate: no check fails." or "...: 2 checks fail (frequency above the 1 MHz maximum, ...)."
std::string AnalysisStatusText(const TDesignAnalysis& run, const TNumberFormat& format);
// The checks that fail, one sentence each.
std::vector<std::string> FailingChecks(const TDesignAnalysis& run, const TNumberFormat& format);
