/*
 * Checks ngspice transient runs against the closed-form circuit prediction: five designs at three
 * comparator delays must agree within half a percent on each measured quantity. Further tests
 * check where the sampled waveform starts and how long it runs, and that one simulator serves
 * several threads and stops on a cancel flag. They also check that netlist errors and circuits
 * that cannot switch come back as errors, and that resident memory stays flat over repeated runs.
 */
#include "simulation/transient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <thread>

#include "tests/analysis/entered_design.h"

namespace {

// The name is put into the failure trace together with the delay, so a failing assertion shows
// which design broke.
struct TCase {
    const char* name;
    TDesignState design;
};

// The three devices from 10 % to 95 % duty cycle; the last switches at
// 1.6 MHz and conducts discontinuously at 250 ns.
std::vector<TCase> Cases() {
    return {
        {"REV3201 10 %", Design(1, {{"vled", "1.5"}, {"iled", "0.7"}, {"vin", "20"}, {"vf", "0.4"}})},
        {"REV3201 start design", Design(std::nullopt)},
        {"DUZ3202 85 %", Design(2, {{"vled", "20"}, {"iled", "0.35"}, {"vin", "24"}})},
        {"ZUZ3203 40 A", Design(3, {{"vled", "3.2"}, {"iled", "40"}, {"vin", "12"}, {"vf", "0.45"}})},
        {"ZUZ3203 95 %", Design(3, {{"vled", "38"}, {"iled", "10"}, {"vin", "40"}})},
    };
}

// Passes when the gap is at most 0.5 % of scale. Scale is usually the predicted value itself: a
// prediction of 246.9 kHz allows 1.2345 kHz either way.
void ExpectWithin(double simulated, double predicted, double scale, const char* what) {
    EXPECT_LE(std::fabs(simulated - predicted), 0.005 * scale)
        << what << ": simulated " << simulated << ", predicted " << predicted;
}

// Returns the number after "VmRSS:" in /proc/self/status, in kB, or -1 when the file or that key
// cannot be read.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        // Skips the rest of a line whose first word is not the key, so the next read starts at the
        // following line's key.
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

}  // namespace

TEST(Transient, ClosedFormWithinHalfAPercentOfTheSimulation) {
    const TSimulator simulator;
    bool discontinuous = false;
    for (const TCase& c : Cases()) {
        for (const double delay : {0.0, 50.0, 250.0}) {
            SCOPED_TRACE(std::string(c.name) + ", t_d " + std::to_string(delay) + " ns");
            const TCircuitParts parts = CircuitPartsOf(c.design);
            const TCircuitPrediction p = PredictCircuit(parts, delay);
            // Ten measured periods are asked for, and the result must report exactly that count.
            const TSimulationResult r = simulator.Run({parts, delay, 10});
            ASSERT_TRUE(r.ok) << r.error;
            EXPECT_EQ(r.measured.periods, 10);
            const TMeasured& m = r.measured;
            ExpectWithin(m.f_sw, p.f_sw, p.f_sw, "f_sw");
            ExpectWithin(m.duty, p.duty, p.duty, "duty");
            ExpectWithin(m.I_peak, p.I_peak, p.I_peak, "I_peak");
            // A valley of zero is measured against the peak.
            ExpectWithin(m.I_valley, p.I_valley, p.discontinuous ? p.I_peak : p.I_valley, "I_valley");
            ExpectWithin(m.I_pp, p.I_pp, p.I_pp, "I_pp");
            ExpectWithin(m.I_avg, p.I_avg, p.I_avg, "I_avg");
            // Collected over all cases so the check at the end proves that the
            // discontinuous-valley tolerance was exercised at least once.
            discontinuous = discontinuous || p.discontinuous;
        }
    }
    EXPECT_TRUE(discontinuous) << "the table should hold a discontinuous case";
}

TEST(Transient, WaveformRunsFromTheStartThroughTheMeasuredPeriods) {
    const TCircuitParts parts = CircuitPartsOf(Design(std::nullopt));
    const TSimulationResult r = TSimulator().Run({parts, 50, 5});
    ASSERT_TRUE(r.ok) << r.error;
    const TWaveform& w = r.waveform;
    ASSERT_GT(w.t.size(), 100u);
    const TCircuitPrediction p = PredictCircuit(parts, 50);
    // The waveform must start within 1 % of a period, at the lower threshold current V_sense_low /
    // R_sense with the switch on, and run through the settling crossings plus the five measured
    // periods.
    EXPECT_LT(w.t.front(), (p.T_on + p.T_off) / 100);
    EXPECT_NEAR(w.i_L.front(), parts.V_sense_low / parts.R_sense, 1e-3);
    EXPECT_EQ(w.on.front(), 1);
    EXPECT_GE(w.t.back(), (5 + kSettleCrossings) * (p.T_on + p.T_off));
    // The switch state is sampled as a strict 0 or 1 flag.
    for (double on : w.on) ASSERT_TRUE(on == 0 || on == 1);
}

// Runs from many threads, one at a time on the owner thread; cancelled
// runs stop and leave the simulator ready.
TEST(Transient, ServesManyThreadsAndStopsCancelledRuns) {
    const TSimulator simulator;
    const TSimulationRequest request{CircuitPartsOf(Design(std::nullopt)), 50, 5};
    const TSimulationResult alone = simulator.Run(request);
    ASSERT_TRUE(alone.ok) << alone.error;

    // Four threads share one simulator and one request. Each result must equal the lone run
    // exactly, in f_sw and in every time sample.
    std::vector<TSimulationResult> results(4);
    std::vector<std::thread> threads;
    for (TSimulationResult& result : results)
        threads.emplace_back([&simulator, &request, &result] { result = simulator.Run(request); });
    for (std::thread& thread : threads) thread.join();
    for (const TSimulationResult& result : results) {
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.measured.f_sw, alone.measured.f_sw);
        EXPECT_EQ(result.waveform.t, alone.waveform.t);
    }

    // A flag already set before the run starts must still give the cancelled text.
    std::atomic<bool> cancel{true};
    EXPECT_EQ(simulator.Run(request, &cancel).error, kCancelledText);
    // A run of a hundred thousand periods, cancelled once it is under way.
    cancel = false;
    TSimulationResult endless;
    std::thread running([&] { endless = simulator.Run({request.parts, 50, 100000}, &cancel); });
    // The 200 ms pause lets the long run get under way before the flag is set; join then waits for
    // it to stop.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    cancel = true;
    running.join();
    EXPECT_FALSE(endless.ok);
    EXPECT_EQ(endless.error, kCancelledText);
    // A run after the cancellation gives the same result as before it.
    EXPECT_EQ(simulator.Run(request).measured.f_sw, alone.measured.f_sw);
}

TEST(Transient, ReportsWhatNgspiceRejectsAndWhatCannotSwitch) {
    const TSimulator simulator;
    const TSimulationResult broken =
        simulator.RunNetlist("* broken\nV1 a 0 DC 1\nR1 a b 1\nS1 b 0 a 0 no_such_model\n.tran 1n 1u\n.end\n");
    EXPECT_FALSE(broken.ok);
    EXPECT_EQ(broken.error.rfind("ngspice did not take the netlist: ", 0), 0u) << broken.error;
    EXPECT_NE(broken.error.find("no_such_model"), std::string::npos) << broken.error;
    EXPECT_EQ(broken.error.find('\n'), std::string::npos);

    TCircuitParts headroomless = CircuitPartsOf(Design(std::nullopt));
    // V_in only 0.1 V above the LED voltage; the run must report that the converter does not
    // switch.
    headroomless.V_in = headroomless.V_led + 0.1;
    const TSimulationResult still = simulator.Run({headroomless, 0, 5});
    EXPECT_FALSE(still.ok);
    EXPECT_NE(still.error.find("does not switch"), std::string::npos) << still.error;
    // A negative delay must be refused.
    EXPECT_FALSE(simulator.Run({CircuitPartsOf(Design(std::nullopt)), -1, 5}).ok);
}

// Without remcirc and destroy all each run left about 0.4 MB behind. The
// address sanitizer holds freed memory back on purpose, so there the leak
// check at exit stands in for this one.
TEST(Transient, MemoryStaysFlatOverFiftyRuns) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory";
#endif
    const TSimulator simulator;
    const TSimulationRequest request{CircuitPartsOf(Design(std::nullopt)), 50, 10};
    // Five runs first warm up the one-time allocations so they stay out of the baseline.
    for (int k = 0; k < 5; ++k) ASSERT_TRUE(simulator.Run(request).ok);
    const long before = ResidentKilobytes();
    for (int k = 0; k < 50; ++k) ASSERT_TRUE(simulator.Run(request).ok);
    const long grown = ResidentKilobytes() - before;
    // Fifty runs may add under 1500 kB in all, that is under 30 kB a run on average.
    EXPECT_LT(grown, 1500) << "resident memory grew by " << grown << " kB over 50 runs";
}
