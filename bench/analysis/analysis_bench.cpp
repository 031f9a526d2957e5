// The design analysis against its floor: the bare cost of evaluating the
// circuit at the same points in a loop on one core. Prints processor and
// wall time of both and their ratios (not a test; targets in the README).
//   quenlor_bench_analysis [repeats]

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "analysis/analysis_settings.h"
#include "analysis/design_input.h"
#include "analysis/grid.h"
#include "analysis/monte_carlo.h"
#include "analysis/point_model.h"
#include "analysis/analyse.h"

namespace {

struct TTimes {
    double cpu = 0, wall = 0;
};

double Now(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

template <class Work>
TTimes Best(int repeats, Work&& work) {
    TTimes best{1e9, 1e9};
    for (int r = 0; r < repeats; ++r) {
        const double cpu = Now(CLOCK_PROCESS_CPUTIME_ID), wall = Now(CLOCK_MONOTONIC);
        work();
        best.cpu = std::min(best.cpu, Now(CLOCK_PROCESS_CPUTIME_ID) - cpu);
        best.wall = std::min(best.wall, Now(CLOCK_MONOTONIC) - wall);
    }
    return best;
}

// Every grid point, every sensitivity point and every sample evaluated once, summed.
double Floor(const TDesignState& nominal, const TAnalysisSettings& settings) {
    const TPointModel model(nominal, settings);
    const auto ranges = AnalysisRanges(nominal, settings);
    const TGrid grid(ranges, settings.gridSize);
    double sum = 0;
    grid.Walk(0, grid.Count(), [&](std::uint64_t, const TPoint& p) { sum += model.Evaluate(p).results[0]; });
    const TPoint nominalPoint = NominalPoint(nominal);
    for (TQuantity q : kQuantities)
        for (std::uint64_t i = 0; i < grid.ValueCount(q); ++i) {
            TPoint p = nominalPoint;
            p[IndexOf(q)] = grid.Value(q, i);
            sum += model.Evaluate(p).results[0];
        }
    std::mt19937_64 generator(settings.seed);
    for (std::uint64_t i = 0; i < settings.samples; ++i) sum += model.Evaluate(DrawPoint(generator, ranges)).results[0];
    return sum;
}

TDesignState StartDesign() {
    const TDesignInput input{};
    return ComputedState(input, EnterDesign(input));
}

void Report(const char* name, const TTimes& t) { std::printf("  %-34s %8.3f s cpu  %8.3f s wall\n", name, t.cpu, t.wall); }

}  // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::atoi(argv[1]) : 3;
    const TDesignState nominal = StartDesign();

    TAnalysisSettings all;  // all seven quantities varied, N = 9: 4,782,969 points
    all.vinRange = TRange{6, 20};
    all.vledRange = TRange{6, 7};
    all.vfRange = TRange{0.4, 0.7};
    all.rsenseTolerance = 1;
    all.inductanceTolerance = 20;
    all.vsenseTolerance = 3;
    all.gridSize = 9;
    all.samples = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1'000'000;
    volatile double sink = 0;

    std::printf("All seven varied, N = 9 (4,782,969 points), 1,000,000 samples, best of %d:\n", repeats);
    const TTimes floor = Best(repeats, [&] { sink = sink + Floor(nominal, all); });
    const TTimes analysis = Best(repeats, [&] { sink = sink + Analyse(nominal, all)->results[0].nominal; });
    TAnalysisControl oneCore;
    oneCore.maxWorkers = 1;
    const TTimes single = Best(repeats, [&] { sink = sink + Analyse(nominal, all, oneCore)->results[0].nominal; });
    Report("floor (formulas in a loop, 1 core)", floor);
    Report("Analyse on one core", single);
    Report("Analyse", analysis);
    std::printf("  on one core: processor time ratio %.3f\n", single.cpu / floor.cpu);
    std::printf("  processor time ratio %.3f (target <= 1.3), wall time ratio %.3f (target <= 0.75)\n",
                analysis.cpu / floor.cpu, analysis.wall / floor.wall);

    // A stale run stops within 50 ms whatever phase it is in: the time from
    // the cancel flag to Analyse's return, for flags raised across the run.
    std::printf("Cancelling the run above (target: return within 50 ms of the flag):\n");
    const double whole = analysis.wall;
    for (double share : {0.05, 0.3, 0.6, 0.8, 0.9, 0.95, 0.99}) {
        std::atomic<bool> cancel{false};
        TAnalysisControl control;
        control.cancel = &cancel;
        double returned = 0;
        std::thread run([&] {
            Analyse(nominal, all, control);
            returned = Now(CLOCK_MONOTONIC);
        });
        std::this_thread::sleep_for(std::chrono::duration<double>(share * whole));
        const double raised = Now(CLOCK_MONOTONIC);
        cancel = true;
        run.join();
        if (returned < raised)
            std::printf("  flag at %4.0f %% of the run: the run had ended already\n", share * 100);
        else
            std::printf("  flag at %4.0f %% of the run: returned after %6.1f ms\n", share * 100, (returned - raised) * 1000);
    }

    TAnalysisSettings window;  // the default grid over the supply range with tolerances
    window.vinRange = TRange{6, 20};
    window.rsenseTolerance = 1;
    window.inductanceTolerance = 20;
    window.samples = 100'000;
    std::printf("Default grid (V_in, R_sense, L; N = 5), 100,000 samples:\n");
    Report("Analyse", Best(repeats, [&] { sink = sink + Analyse(nominal, window)->results[0].nominal; }));
    return 0;
}
