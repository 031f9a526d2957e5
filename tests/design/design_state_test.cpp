// Device selection.

#include <gtest/gtest.h>

#include "design/design_state.h"

namespace {

// Switches from one device to another with a supply set in between. V_in is lowered only when it
// is above the new device's maximum: 24 V on device 1 becomes 20, and 45 V on device 3 becomes 42.
// A low supply is kept, as 5 V going to device 1 shows. All limit fields are copied from the new
// device's row, and V_led stays as it was.
TEST(SelectDevice, CopiesTheRowAndLimitsOnlyAnExcessiveSupply) {
    struct Case {
        int from, to;
        double V_in, expected_V_in;
    };
    for (const Case c : {Case{1, 1, 24.0, 20.0}, Case{1, 2, 37.0, 37.0}, Case{1, 3, 45.0, 42.0}, Case{3, 1, 5.0, 5.0},
                         Case{2, 1, 20.0, 20.0}}) {
        TDesignState s;
        // The first selection loads the from-row, so the second call starts from a different
        // device, or from the same one in the 1→1 case.
        SelectDevice(s, c.from);
        s.V_in = c.V_in;
        s.V_led = 30.0;
        SelectDevice(s, c.to);
        // Every limit checked below must equal this profile row exactly.
        const TDeviceProfile& row = ProfileOf(c.to);
        EXPECT_EQ(s.device, c.to);
        EXPECT_EQ(s.V_in, c.expected_V_in) << c.from << "->" << c.to;
        EXPECT_EQ(s.V_led, 30.0);  // nothing else changes
        EXPECT_EQ(s.V_in_min, row.V_in_min);
        EXPECT_EQ(s.V_in_max, row.V_in_max);
        EXPECT_EQ(s.f_max, row.f_max);
        EXPECT_EQ(s.V_sense_high, row.V_sense_high);
        EXPECT_EQ(s.V_sense_low, row.V_sense_low);
        EXPECT_EQ(s.R_switch, row.R_switch);
    }
}

// Device 3's row is checked through the state after one selection, with its fixed figures.
TEST(SelectDevice, ZUZ3203Row) {
    TDesignState s;
    SelectDevice(s, 3);
    EXPECT_EQ(s.V_in_min, 4.5);
    EXPECT_EQ(s.f_max, 1500.0);
    EXPECT_EQ(s.V_sense_high, 0.212);
    EXPECT_EQ(s.V_sense_low, 0.177);
    EXPECT_EQ(s.R_switch, 0.01);
}

}  // namespace
