#include "simulation/netlist.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/analysis/entered_design.h"

// The start design with a comparator delay of 50 ns, as
// `quenlor-cli netlist --delay 50` prints it; ngspice -b runs the file
// (simulation.netlist.batch).
TEST(Netlist, StartDesignAsTheGoldenFile) {
    std::ifstream file(QUENLOR_SIMULATION_GOLDEN "/start_design_50ns.cir", std::ios::binary);
    ASSERT_TRUE(file) << "golden file missing";
    std::stringstream golden;
    golden << file.rdbuf();
    EXPECT_EQ(BatchNetlist(CircuitPartsOf(Design(std::nullopt)), 50), golden.str());
}

TEST(Netlist, EmbeddedRunLeavesOutTheControlBlock) {
    const TCircuitParts parts = CircuitPartsOf(Design(std::nullopt));
    const std::string circuit = CircuitNetlist(parts, 50), batch = BatchNetlist(parts, 50);
    EXPECT_EQ(circuit.find(".control"), std::string::npos);
    EXPECT_EQ(batch.substr(0, batch.find(".control")), circuit.substr(0, circuit.find(".end")));
    // Without delay the comparator drives the switch: no ramp.
    EXPECT_EQ(CircuitNetlist(parts, 0).find("ramp"), std::string::npos);
}
