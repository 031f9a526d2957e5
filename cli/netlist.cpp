/*
 * Implements the netlist subcommand. It reads the optional comparator delay, enters the design
 * from the design options, turns the computed state into circuit parts and prints them as a batch
 * SPICE netlist. A design whose parts form no circuit ends with status 1 instead of output.
 */
#include "cli/netlist.h"

#include <ostream>

#include "analysis/design_input.h"
#include "cli/circuit_options.h"
#include "simulation/netlist.h"
#include "simulation/transient.h"

const char* const kNetlistUsage =
    "Usage:\n"
    "  quenlor-cli netlist [--delay NS]\n"
    "                      [--decimal-separator C] [--thousands-separator C]\n"
    "                      [--device REV3201|DUZ3202|ZUZ3203|1|2|3]\n"
    "                      [--vled T] [--iled T] [--rsense T] [--vin T] [--l T] [--vf T]\n"
    "\n"
    "Enters the design of the design options as `quenlor-cli` does and prints the\n"
    "circuit as a SPICE netlist: supply, sense resistor, the LED string as a\n"
    "voltage, the inductor, the switch with the device's R_switch, the diode (V_f\n"
    "and an ideal diode) and the comparator with its thresholds and a delay of\n"
    "NS ns (--delay, a number written with \".\" from 0 to 10000, default 0).\n"
    "`ngspice -b FILE` runs it as it is and prints the switching frequency, duty\n"
    "cycle and the peak, valley, ripple and average current over 40 whole periods\n"
    "after the start (as `quenlor-cli simulate` measures them).\n"
    "Exit status: 0 on success, 1 when the design makes no circuit (a part not\n"
    "above zero), 2 on a usage error.\n";

std::vector<TOptionSyntax> NetlistOptions() { return {kDelayOption}; }

int RunNetlist(const TModeCall& call) {
    std::optional<double> delay;
    // A bad --delay is a usage error with status 2, found before any design is computed.
    if (const auto problem = ReadDelay(call.given, delay)) return call.UsageError(*problem);
    const TCircuitParts parts = CircuitPartsOf(ComputedState(call.design, EnterDesign(call.design)));
    // Status 1, not 2: the command line was well formed, but the design gives a part that is not
    // above zero.
    if (const auto problem = CircuitPartsProblem(parts); problem != TCircuitPartsProblem::None) {
        call.io.Error("quenlor-cli netlist: the design makes no circuit: " + CircuitPartsProblemText(problem));
        return 1;
    }
    // Without --delay the comparator delay is 0 ns.
    call.io.out << BatchNetlist(parts, delay.value_or(0));
    return 0;
}
