// What a saved report costs on the worker thread, beside the analysis it
// holds: the analysis of a design under the analysis window's defaults, the
// report model, and its PDF (layout with its page breaks, and printing).
// Prints the median wall time of each over the runs (not a test).
//   quenlor_bench_report_pdf [runs]

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "analysis/design_input.h"
#include "cli/analyse_report.h"
#include "report/design_report.h"
#include "ui/analysis_defaults.h"
#include "ui/pdf_report.h"

namespace {

template <class Work>
double MedianMs(int runs, Work&& work) {
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);

    TAnalyseRequest request;
    request.design.device = 1;
    request.design.values = {"6.8", "0.7", "0.27", "12", "33", "0.6"};
    const TDesignSession entered = EnterDesign(request.design);
    const TDesignState nominal = ComputedState(request.design, entered);
    request.settings = WindowAnalysisDefaults(nominal);

    std::shared_ptr<const TDesignAnalysis> run;
    const double analysis = MedianMs(runs, [&] {
        run = std::make_shared<const TDesignAnalysis>(*AnalyseDesign(nominal, request.design, request.settings));
    });
    TReport report;
    const double model = MedianMs(runs, [&] {
        report = DesignReport(AnalyseReportRequest(request, entered, run, "Benchmark", "quenlor"));
    });
    std::size_t bytes = 0;
    const double pdf = MedianMs(runs, [&] { bytes = ReportPdf(report, {})->size(); });
    std::printf("median of %d runs: analysis %.1f ms, report model %.1f ms, PDF %.1f ms (%zu bytes)\n", runs, analysis,
                model, pdf, bytes);
    return 0;
}
