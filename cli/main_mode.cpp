/*
 * Runs quenlor-cli without a subcommand, from the options already read into a TModeCall, and holds
 * kMainUsage, the usage text. RunMainMode reads the comparator delay, then either replays a script
 * or enters the design options in a fresh session, and shows the result. The design options come
 * from the shared design reader, so MainModeOptions lists only this mode's own options.
 */
#include "cli/main_mode.h"

#include <ostream>

#include "cli/circuit_options.h"
#include "cli/design_options.h"
#include "cli/script_replay.h"
#include "cli/show_output.h"

const char* const kMainUsage =
    "Usage:\n"
    "  quenlor-cli [--json] [--delay NS] [--decimal-separator C] [--thousands-separator C]\n"
    "              --script FILE|-\n"
    "  quenlor-cli [--json] [--delay NS] [--decimal-separator C] [--thousands-separator C]\n"
    "              [--device REV3201|DUZ3202|ZUZ3203|1|2|3]\n"
    "              [--vled T] [--iled T] [--rsense T] [--vin T] [--l T] [--vf T]\n"
    "  quenlor-cli sweep --field F --from A --to B --step S [design options] [--json]\n"
    "  quenlor-cli suggest [design options] [--json | --csv]\n"
    "  quenlor-cli analyse [design options] [--vin-range A:B] [--rsense-tol P] [--l-tol P] ...\n"
    "  quenlor-cli netlist [design options] [--delay NS]\n"
    "  quenlor-cli simulate [design options] [--delay NS] [--json | --csv]\n"
    "  quenlor-cli --help | sweep --help | suggest --help | analyse --help | netlist --help\n"
    "              | simulate --help\n"
    "  quenlor-cli --version\n"
    "\n"
    "Starts from the window's start state (REV3201, the start design) and either\n"
    "replays a session script or enters the given design: each given value is\n"
    "pasted into its field and the field is left, in the order vled, iled, rsense,\n"
    "vin, l, vf. Then prints the entry texts and colours, the result labels, the\n"
    "message lines and the design state; with --json as one JSON object a line.\n"
    "With --delay NS (ns, from 0 to 10000) it also prints the real circuit's steady\n"
    "state with a comparator delay of NS ns, the drops at the actual current and the\n"
    "curved current segments, in closed form: as JSON the object \"circuit\":\n"
    "{\"delay_ns\",\"f_sw\",\"duty\",\"I_peak\",\"I_valley\",\"I_pp\",\"I_avg\"} after \"state\".\n"
    "\n"
    "Script lines (one action each; empty lines and # comments are skipped):\n"
    "  type FIELD TEXT    select all and type TEXT character by character\n"
    "  paste FIELD TEXT   select all and paste TEXT (cut to the field's length)\n"
    "  edit FIELD TEXT    one edit anywhere in the field leaves TEXT (no length cut)\n"
    "  leave FIELD        leave the field: exit rule and recalculation\n"
    "  enter FIELD        Enter in the field: recalculation only\n"
    "  device D           pick device D (1, 2, 3 or its name)\n"
    "  show               print the current state\n"
    "FIELD is u_in, u_led, u_f, i_led, r_sense or Lin; in TEXT, \\t is a tab and\n"
    "\\\\ a backslash. A final show is printed unless the script ends with one.\n"
    "\n"
    "sweep enters the design once for each value of field F from A to B by S and\n"
    "prints one row per value (CSV, or JSON lines with --json); suggest proposes\n"
    "E24/E96 sense resistors and E6/E12 inductors and shows what each gives;\n"
    "analyse evaluates the design over its supply range and part tolerances\n"
    "(worst case, part stresses, losses, sensitivity, Monte Carlo).\n"
    "Exit status: 0 on success, 2 on a usage error or a bad script line.\n";

// Only this mode's own options; every mode also takes the design options, through
// DesignOptionSyntaxes.
std::vector<TOptionSyntax> MainModeOptions() {
    return {{"--script", "a file name or -"}, {kVersionOption}, kDelayOption};
}

int RunMainMode(const TModeCall& call) {
    // JSON output is used only when the call's format is Json; the delay starts unset and is
    // filled by ReadDelay.
    TShowOptions show{call.format == TOutputFormat::Json, std::nullopt};
    // A bad delay value ends the run as a usage error before any script is opened.
    if (const auto problem = ReadDelay(call.given, show.delayNs)) return call.UsageError(*problem);
    // Last makes a repeated --script take the last path given.
    if (const std::string* script = call.given.Last("--script")) {
        // DesignGiven ignores the separators, so --decimal-separator and --thousands-separator may
        // go with --script, and they reach the replay through call.design.format.
        if (DesignGiven(call.design)) return call.UsageError("--script cannot be combined with design options");
        return ReplayScript(*script, call.design.format, show, call.io);
    }
    // Without --script, the design options are entered as in a fresh start and shown with the same
    // show options, including the delay.
    ShowDesign(EnterDesign(call.design), show, call.io.out);
    return 0;
}
