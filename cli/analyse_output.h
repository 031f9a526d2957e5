#pragma once
// How `quenlor-cli analyse` prints the design analysis for programs: one
// JSON object, or CSV rows of every grid point. (For a person it prints
// the design report.)

#include <string>

#include "analysis/analysis_settings.h"
#include "design/session.h"
#include "analysis/analyse.h"

struct TAnalyseRun {
    const TDesignSession& entered;  // the design as quenlor-cli shows it
    const TDesignState& nominal;    // the design state the analysis starts from
    const TAnalysisSettings& settings;
    const TAnalysis& analysis;
};

std::string AnalyseJson(const TAnalyseRun& run);

// CSV: the point's seven values, every result, the failed checks joined with " | ".
std::string AnalyseCsvHeader();
void AppendAnalyseCsvRow(std::string& out, const TPoint& point, const TPointOutcome& outcome);
