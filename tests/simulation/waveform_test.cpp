#include "simulation/waveform.h"

#include <gtest/gtest.h>

namespace {

// A triangle between 1 A and 3 A: 2 µs up with the switch on, 6 µs down,
// sampled every 0.1 µs, after a first rise from 0 that has not settled.
// Each corner carries a sub-µA wiggle, as the simulated corners do.
TWaveform Triangle(int periods) {
    TWaveform w;
    auto add = [&w](double t, double i, double on) {
        w.t.push_back(t);
        w.i_L.push_back(i);
        w.on.push_back(on);
    };
    for (int k = 0; k < 30; ++k) add(0.1 * k, 0.1 * k, 1);  // 0 A to 2.9 A
    double t = 3;
    for (int p = 0; p < periods; ++p) {
        add(t, 3, 1);
        add(t, 3, 0);
        add(t + 1e-4, 3 - 3e-7, 0);
        add(t + 2e-4, 3 - 2e-5, 0);
        for (int k = 1; k <= 60; ++k) add(t + 0.1 * k, 3 - k / 30.0, 0);
        t += 6;
        add(t, 1, 1);
        add(t + 1e-4, 1 + 4e-7, 1);
        add(t + 2e-4, 1 + 1e-6, 1);
        for (int k = 1; k < 20; ++k) add(t + 0.1 * k, 1 + k / 10.0, 1);
        t += 2;
    }
    return w;
}

}  // namespace

TEST(Waveform, MeasuresWholePeriodsAfterTheSettlingOnes) {
    TMeasured m;
    ASSERT_EQ(MeasureWaveform(Triangle(12), 2, m), "");
    EXPECT_EQ(m.periods, 10);
    EXPECT_NEAR(m.f_sw, 125, 1e-9);  // 8 µs
    EXPECT_NEAR(m.duty, 25, 1e-6);
    EXPECT_NEAR(m.I_peak, 3, 1e-12);
    EXPECT_NEAR(m.I_valley, 1, 1e-12);
    EXPECT_NEAR(m.I_pp, 2, 1e-12);
    EXPECT_NEAR(m.I_avg, 2, 1e-5);
}

TEST(Waveform, SaysWhyNothingCanBeMeasured) {
    TMeasured m;
    EXPECT_EQ(MeasureWaveform(TWaveform{}, 2, m), "the simulation left no waveform");
    TWaveform flat{{0, 1, 2, 3}, {1, 1, 1, 1}, {1, 1, 1, 1}};
    EXPECT_EQ(MeasureWaveform(flat, 2, m), "the current does not ripple: the switch does not switch");
    EXPECT_EQ(MeasureWaveform(Triangle(2), 2, m), "the simulation holds less than one whole steady-state period");
}
