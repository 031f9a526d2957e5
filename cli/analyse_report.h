#pragma once
// The design report of an analysis run from the command line, alike for
// `quenlor-cli analyse` and `quenlor --report`: the design as entered, its
// analysis, the margins and title, and the command that recomputes it.

#include <memory>
#include <string>

#include "cli/analysis_options.h"
#include "report/design_report.h"

// program: "quenlor-cli 1.0.6"; entered: request.design as entered.
TReportRequest AnalyseReportRequest(const TAnalyseRequest& request, const TDesignSession& entered,
                                    std::shared_ptr<const TDesignAnalysis> run, std::string title,
                                    std::string program);

// The command that recomputes the analysis: AnalyseCommandLine with
// --json, which gives the analysis's figures to compare.
std::string RecomputeCommand(const TAnalyseRequest& request);
