// One simulation of 40 measured periods in the embedded ngspice, in
// processor time of the whole process (ngspice runs in its own thread).
// Target: at most 0.5 s of processor time per run.
//   quenlor_bench_simulation [--benchmark_repetitions=N]

#include <benchmark/benchmark.h>

#include "analysis/design_input.h"
#include "simulation/transient.h"

namespace {

TCircuitParts Parts(std::int32_t device, std::vector<std::pair<std::string, std::string>> values) {
    TDesignInput input;
    input.device = device;
    for (const auto& [option, text] : values) input.values[*DesignOptionByName(option)] = text;
    return CircuitPartsOf(ComputedState(input, EnterDesign(input)));
}

// The start design (REV3201, 500 kHz), and a ZUZ3203 design at 95 % duty
// cycle and 1.7 MHz that conducts discontinuously with the delay; entered
// on first use, not while the program's statics are being set up.
enum class TDesign { start, fast };

TCircuitParts DesignParts(TDesign design) {
    if (design == TDesign::start) return Parts(1, {});
    return Parts(3, {{"vled", "38"}, {"iled", "10"}, {"vin", "40"}});
}

void Simulate(benchmark::State& bench, TDesign design, double delay_ns) {
    const TSimulator simulator;
    const TCircuitParts parts = DesignParts(design);
    for (auto _ : bench) {
        const TSimulationResult result = simulator.Run({parts, delay_ns, kDefaultPeriods});
        if (!result.ok) {
            bench.SkipWithError(result.error.c_str());
            return;
        }
        benchmark::DoNotOptimize(result.measured.f_sw);
        bench.counters["points"] = static_cast<double>(result.waveform.t.size());
    }
}

}  // namespace

BENCHMARK_CAPTURE(Simulate, start_design_no_delay, TDesign::start, 0.0)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Simulate, start_design_50ns, TDesign::start, 50.0)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Simulate, start_design_250ns, TDesign::start, 250.0)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Simulate, zuz3203_95_percent_250ns, TDesign::fast, 250.0)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
