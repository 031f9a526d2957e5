#pragma once
// The design analysis in words for a person, with the user's separators:
// points, checks, settings problems and the verdicts on parts.

#include <string>

#include "analysis/analyse.h"
#include "analysis/part_suggestions.h"
#include "design/number_text.h"

// A point by its varied quantities: voltages by value, toleranced parts by
// their offset from nominal ("V_in 20.00 V, L −20 %"); "the nominal design"
// where nothing is varied. except: a quantity left out (its value is named
// already), or kNoQuantity.
inline constexpr int kNoQuantity = -1;
std::string PointText(const TPoint& point, const TAnalysis& analysis, const TNumberFormat& format,
                      int except = kNoQuantity);

// What a failing check means at its first failing point, with the value
// that fails and the limit ("f_sw reaches 1,162 kHz at V_in 20.00 V,
// L −20 %: above the 1.15 MHz test limit"). The check must have failed.
std::string CheckSentence(TCheck check, const TAnalysis& analysis, const TDesignState& nominal,
                          const TAnalysisSettings& settings, const TNumberFormat& format);

// "12 of 125 points".
std::string FailureCountText(TCheck check, const TAnalysis& analysis);
// "118 of 125 points operate", or "all 125 points operate".
std::string OperatingText(const TAnalysis& analysis);

// A sentence naming the setting the analysis cannot take.
std::string SettingsProblemText(const TSettingsProblem& problem, const TNumberFormat& format);

// What was corrected or flagged when a part was entered.
std::string CandidateNoteText(const TCandidateNote& note);
// "ok over the ranges", or "fails at 60 of 125 points: frequency above the
// 1 MHz maximum, ..."; empty without an analysis over the ranges.
std::string OverRangesVerdict(const TCandidate& candidate, const TDesignState& nominal, double currentAccuracy,
                              const TNumberFormat& format);

// The line about what the loss figures leave out.
extern const char* const kLossesNote;
