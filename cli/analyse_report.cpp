/*
 * Builds the design report request for an analysis run from the command line. It snapshots the
 * design as entered, takes the shared analysis, and stamps the report with its title, date,
 * program, margins, number format and the command that recomputes the figures.
 */
#include "cli/analyse_report.h"

#include "report/report_date.h"

TReportRequest AnalyseReportRequest(const TAnalyseRequest& request, const TDesignSession& entered,
                                    std::shared_ptr<const TDesignAnalysis> run, std::string title,
                                    std::string program) {
    TReportRequest report;
    report.design = SnapshotOf(entered.View(), entered.State().device);
    report.analysis = std::move(run);
    report.title = std::move(title);
    report.date = ReportDate();
    report.program = std::move(program);
    report.command = RecomputeCommand(request);
    report.margins = request.margins;
    report.format = request.design.format;
    return report;
}

// Appending --json makes the recompute command print the figures as JSON for comparison with the
// report.
std::string RecomputeCommand(const TAnalyseRequest& request) { return AnalyseCommandLine(request) + " --json"; }
