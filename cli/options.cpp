/*
 * Parses the main command line by hand into TCliOptions and stops at the first problem with a
 * message for a person. Each argument is a flag, a separator, --script, --device or a design
 * option from kDesignOptions, whose value must be valid UTF-8 and fit its field. A value comes
 * inline after '=' or from the next argument. Once all are read, a script together with any design
 * option is refused.
 */
#include "cli/options.h"

#include "design/entry_rules.h"
#include "design/session_script.h"
#include "design/utf8.h"

const char* const kUsage =
    "Usage:\n"
    "  quenlor-cli [--json] [--decimal-separator C] [--thousands-separator C] --script FILE|-\n"
    "  quenlor-cli [--json] [--decimal-separator C] [--thousands-separator C]\n"
    "              [--device REV3201|DUZ3202|ZUZ3203|1|2|3]\n"
    "              [--vled T] [--iled T] [--rsense T] [--vin T] [--l T] [--vf T]\n"
    "  quenlor-cli sweep --field F --from A --to B --step S [design options] [--json]\n"
    "  quenlor-cli suggest [design options] [--json | --csv]\n"
    "  quenlor-cli analyse [design options] [--vin-range A:B] [--rsense-tol P] [--l-tol P] ...\n"
    "  quenlor-cli netlist [design options] [--delay NS]\n"
    "  quenlor-cli simulate [design options] [--delay NS] [--json | --csv]\n"
    "  quenlor-cli --help | sweep --help | suggest --help | analyse --help | netlist --help\n"
    "              | simulate --help\n"
    "\n"
    "Starts from the window's start state (REV3201, the start design) and either\n"
    "replays a session script or enters the given design: each given value is\n"
    "pasted into its field and the field is left, in the order vled, iled, rsense,\n"
    "vin, l, vf. Then prints the entry texts and colours, the result labels, the\n"
    "message lines and the design state; with --json as one JSON object a line.\n"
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
    "(worst case, part stresses, losses, sensitivity, Monte Carlo); netlist prints\n"
    "the designed circuit as a SPICE netlist with a comparator delay of NS ns;\n"
    "simulate runs it in the embedded ngspice and measures it beside the closed\n"
    "form and the design formulas.\n"
    "Exit status: 0 on success, 2 on a usage error or a bad script line.\n";

namespace {

// Counts code points, not bytes, so a two-byte no-break space passes as one character while "ab"
// does not.
bool IsOneCharacter(const std::string& text) { return IsValidUtf8(text) && CodePointCount(text) == 1; }

}  // namespace

std::optional<std::string> SplitInlineValue(std::string& argument) {
    const auto eq = argument.find('=');
    // Only arguments starting with "--" are split, at the first '='. So "--vin=12=3" gives the
    // name "--vin" and the value "12=3", and "-h=x" stays whole.
    if (argument.rfind("--", 0) != 0 || eq == std::string::npos) return std::nullopt;
    std::string value = argument.substr(eq + 1);
    argument.erase(eq);
    return value;
}

TOptionsResult ParseOptions(const std::vector<std::string>& args) {
    TOptionsResult result;
    TCliOptions& o = result.options;
    // Returns the whole result with its error set, so each check can end parsing with return
    // fail(...).
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        const std::optional<std::string> inlineValue = SplitInlineValue(name);
        // Called only by options that take a value. It uses the inline value if there is one;
        // otherwise it consumes the next argument by advancing i, so that argument is never parsed
        // as an option. At the end of args it yields nothing.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };

        if (name == "--help" || name == "-h") {
            o.help = true;
        } else if (name == "--json") {
            o.json = true;
        } else if (name == "--decimal-separator" || name == "--thousands-separator") {
            const auto v = value();
            if (!v) return fail("option " + name + " needs a character");
            // Only one code point of valid UTF-8 is required here. Whether it is a usable
            // separator, and whether it differs from the other, is checked elsewhere.
            if (!IsOneCharacter(*v)) return fail("option " + name + " takes exactly one character, not '" + *v + "'");
            (name == "--decimal-separator" ? o.design.format.decimalSeparator : o.design.format.thousandsSeparator) = *v;
        } else if (name == "--script") {
            const auto v = value();
            if (!v) return fail("option --script needs a file name or -");
            // A later --script replaces an earlier one. "-" is kept as text and stands for
            // standard input.
            o.scriptPath = *v;
        } else if (name == "--device") {
            const auto v = value();
            if (!v) return fail("option --device needs a device");
            const auto device = DeviceByName(*v);
            if (!device) return fail("unknown device '" + *v + "' (use REV3201, DUZ3202, ZUZ3203, 1, 2 or 3)");
            o.design.device = device;
        } else {
            bool known = false;
            // k indexes both kDesignOptions and o.design.values, so the two must keep the same
            // order.
            for (std::size_t k = 0; k < kDesignOptions.size(); ++k) {
                if (name != "--" + std::string(kDesignOptions[k].option)) continue;
                known = true;
                const auto v = value();
                if (!v) return fail("option " + name + " needs a value");
                if (!IsValidUtf8(*v)) return fail("the value of " + name + " is not valid UTF-8");
                const TEntryField field = kDesignOptions[k].field;
                const std::size_t maxLength = EntryFieldInfo(field).maxLength;
                // The limit is counted in code points. For example, a value of 7 code points is
                // refused for a field whose maxLength is 6.
                if (CodePointCount(*v) > maxLength)
                    return fail("the value '" + *v + "' of " + name + " is longer than the " +
                                std::to_string(maxLength) + " characters that " + std::string(EntryFieldName(field)) +
                                " takes");
                // A repeated design option overwrites the earlier value.
                o.design.values[k] = *v;
            }
            // Quotes the argument as given, with any "=value" still on it.
            if (!known) return fail("unknown option '" + args[i] + "'");
        }
    }

    // A device counts as a design option too, so --script with --device is refused.
    bool designGiven = o.design.device.has_value();
    for (const auto& v : o.design.values) designGiven = designGiven || v.has_value();
    if (o.scriptPath && designGiven) return fail("--script cannot be combined with design options");
    return result;
}
