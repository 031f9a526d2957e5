#pragma once
// The one record of the design in hand and the table of the supported drivers.

#include <array>
#include <cstdint>

struct TDesignState {
    // Inputs, entered through the six entry fields.
    double V_in = 12.0;     // V, supply voltage
    double V_led = 6.8;     // V, total LED voltage
    double V_f = 0.6;       // V, free-wheeling diode forward voltage
    double I_led = 0.7;     // A, wanted average LED current
    double R_sense = 0.28;  // Ohm, chosen sense resistor
    double L = 47.0;        // µH, chosen inductance

    // The selected device and a copy of its row of the device table.
    std::int32_t device = 1;
    double V_in_min = 6.0;
    double V_in_max = 20.0;
    double f_max = 1000.0;
    double V_sense_high = 0.215;
    double V_sense_low = 0.18;
    double R_switch = 0.3;

    // Derived voltages.
    double V_sense = 0;
    double V_hyst = 0;
    double V_switch = 0;

    // Results.
    double R_sense_calc = 0.286;
    double L_min = 21.0;
    double f_sw = 513.0;
    double T_sw = 0;
    double duty = 0;
    double I_led_pp = 0;
    double I_sense_peak = 0;
    double I_led_real = 0;
    double T_r = 0;
    double T_f = 0;
};

struct TDeviceProfile {
    const char* name;
    double V_in_min;      // V
    double V_in_max;      // V
    double f_max;         // kHz
    double V_sense_high;  // V
    double V_sense_low;   // V
    double R_switch;      // Ohm
};

constexpr int kDeviceCount = 3;

// Row d - 1 describes device number d (1 REV3201, 2 DUZ3202, 3 ZUZ3203).
inline constexpr std::array<TDeviceProfile, kDeviceCount> DeviceProfiles{{
    {"REV3201", 6.0, 20.0, 1000.0, 0.215, 0.180, 0.300},
    {"DUZ3202", 6.0, 37.0, 1000.0, 0.212, 0.177, 0.275},
    {"ZUZ3203", 4.5, 42.0, 1500.0, 0.212, 0.177, 0.01},
}};

inline const TDeviceProfile& ProfileOf(std::int32_t device) { return DeviceProfiles.at(device - 1); }

// The program's one design; the window works on it. Tools that replay
// many designs (the headless command, tests) keep states of their own.
extern TDesignState DesignState;

// Makes device 1..3 current and limits V_in to its highest supply voltage.
// Writes no text, colour or message and runs no recalculation.
void SelectDevice(TDesignState& state, std::int32_t device);
