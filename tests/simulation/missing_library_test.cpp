// Run with QUENLOR_NGSPICE_LIBRARY naming a file that is not there.

#include <gtest/gtest.h>

#include "simulation/transient.h"
#include "tests/analysis/entered_design.h"

// Each run must give the one line naming the missing library file. The second run checks that a
// failed load is reported the same way again, and RunNetlist takes the same path.
TEST(MissingLibrary, EveryRunAnswersWithOneLine) {
    const std::string line =
        "circuit simulation needs ngspice: /nonexistent/libngspice.so.0 not found (Debian: apt install libngspice0)";
    const TSimulator simulator;
    for (int k = 0; k < 2; ++k) {
        const TSimulationResult r = simulator.Run({CircuitPartsOf(Design(std::nullopt)), 50, 5});
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, line);
    }
    EXPECT_EQ(simulator.RunNetlist("* nothing\n.end\n").error, line);
}
