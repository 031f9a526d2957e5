#include "cli/netlist.h"

#include <iostream>

#include "cli/circuit_options.h"
#include "simulation/netlist.h"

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

namespace {

int Fail(const std::string& message) { return UsageError("netlist", message); }

}  // namespace

int RunNetlist(const std::vector<std::string>& args) {
    const TSubcommandArgs parsed = ParseSubcommandArgs(args, {"--delay"}, {});
    if (!parsed.error.empty()) return Fail(parsed.error);
    if (parsed.options.help) {
        std::cout << kNetlistUsage;
        return 0;
    }
    if (parsed.options.json) return Fail("--json does not go with netlist");
    std::string error;
    const std::optional<double> delay = ReadDelay(parsed, error);
    if (!delay) return Fail(error);
    const TCircuitParts parts = CircuitPartsOf(EnteredState(parsed.options));
    if (const char* problem = CircuitPartsProblem(parts); *problem) {
        std::cerr << "quenlor-cli netlist: the design makes no circuit: " << problem << '\n';
        return 1;
    }
    std::cout << BatchNetlist(parts, *delay);
    return 0;
}
