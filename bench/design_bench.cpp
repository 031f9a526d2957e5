// One recalculation pass on a headless view, and the number texts it uses.

#include <benchmark/benchmark.h>

#include <chrono>

#include "design/headless_view.h"
#include "design/number_text.h"
#include "design/recalculate.h"
#include "design/session.h"

namespace {

void BM_PassStartDesign(benchmark::State& bench) {
    TDesignState state;
    THeadlessView view(state, TNumberFormat{});
    for (auto _ : bench) {
        Recalculate(state, view);
        benchmark::DoNotOptimize(state.f_sw);
    }
}
BENCHMARK(BM_PassStartDesign);

// ZUZ3203 with an excessive current, sense resistor and inductance: the
// pass replaces three inputs, writes them back and flags the frequency.
void BM_PassManyFindings(benchmark::State& bench) {
    for (auto _ : bench) {
        TDesignSession session;
        session.Paste(TEntryField::i_led, "60");
        session.Paste(TEntryField::r_sense, "0");
        session.Paste(TEntryField::u_f, "0");
        session.Paste(TEntryField::u_led, "0");
        session.Paste(TEntryField::u_in, "3");
        session.Paste(TEntryField::Lin, "2000");
        // Only the pass is timed, not the set-up of its inputs.
        const auto start = std::chrono::steady_clock::now();
        session.PickDevice(3);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(session.State().f_sw);
        bench.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_PassManyFindings)->UseManualTime();

void BM_ParseNumber(benchmark::State& bench) {
    const char* texts[] = {"12.00", "0.280", "47.000", "1e-3", "99999.000", " 6.8 "};
    std::size_t i = 0;
    for (auto _ : bench) benchmark::DoNotOptimize(ParseNumber(texts[i++ % 6], "."));
}
BENCHMARK(BM_ParseNumber);

void BM_FormatNumber(benchmark::State& bench) {
    const double values[] = {23.689862473439742, 500.21147802792234, 0.125, 1.9991544455206982, 61.31961259079903};
    const TMask masks[] = {TMask::Fixed3, TMask::Grouped0, TMask::Fixed4, TMask::Fixed1, TMask::Fixed0};
    const TNumberFormat format;
    std::size_t i = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(FormatNumber(values[i % 5], masks[i % 5], format));
        ++i;
    }
}
BENCHMARK(BM_FormatNumber);

}  // namespace

BENCHMARK_MAIN();
