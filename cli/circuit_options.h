#pragma once
// What the circuit's modes share (netlist, simulate, and the main mode's
// "circuit" object): the comparator delay of --delay, and the circuit's
// steady state in closed form as the outputs for programs and persons
// write it.

#include <optional>
#include <string>

#include "analysis/circuit_prediction.h"
#include "cli/command_line.h"
#include "cli/json_writer.h"
#include "design/number_text.h"

inline constexpr TOptionSyntax kDelayOption{"--delay", "a value"};

// The delay of --delay in ns, when given; a problem when its value is not a
// number from 0 to kMaxDelayNs.
std::optional<std::string> ReadDelay(const TGivenOptions& given, std::optional<double>& delay);

// {"delay_ns":t,"f_sw":…,"duty":…,"I_peak":…,"I_valley":…,"I_pp":…,"I_avg":…}:
// null for a value of a circuit that does not regulate.
void CircuitJson(TJsonWriter& json, double delayNs, const TCircuitPrediction& p);

// The block "With comparator delay t_d 50 ns:" for a person.
std::string CircuitText(double delayNs, const TCircuitPrediction& p, const TNumberFormat& format);
