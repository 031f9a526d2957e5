/*
 * Runs the `simulate` mode: reads the comparator delay, enters the design from the design options,
 * turns its computed state into circuit parts and runs them through the simulator for the default
 * number of periods. A failed run prints one error line and gives status 1. On success the
 * simulated figures are set beside the closed-form prediction for the same parts and delay and the
 * ideal figures of the design formulas. They are printed as a JSON object, an aligned table, or,
 * for CSV, the raw waveform instead of the figures.
 */
#include "cli/simulate.h"

#include <charconv>
#include <cmath>
#include <ostream>

#include "analysis/design_input.h"
#include "report/text_table.h"
#include "cli/circuit_options.h"
#include "cli/csv_writer.h"
#include "cli/json_writer.h"
#include "cli/record_output.h"
#include "design/number_text.h"
#include "report/number_texts.h"
#include "report/simulation_texts.h"
#include "simulation/transient.h"

const char* const kSimulateUsage =
    "Usage:\n"
    "  quenlor-cli simulate [--delay NS] [--json | --csv]\n"
    "                       [--decimal-separator C] [--thousands-separator C]\n"
    "                       [--device REV3201|DUZ3202|ZUZ3203|1|2|3]\n"
    "                       [--vled T] [--iled T] [--rsense T] [--vin T] [--l T] [--vf T]\n"
    "\n"
    "Enters the design of the design options as `quenlor-cli` does, runs its circuit\n"
    "(as `quenlor-cli netlist` prints it) in the embedded ngspice with a comparator\n"
    "delay of NS ns (--delay, a number written with \".\" from 0 to 10000, default 0),\n"
    "and measures over 40 whole steady-state periods: the switching frequency f_sw,\n"
    "the duty cycle, and the peak, valley, ripple and average inductor current\n"
    "(I_peak, I_valley, I_pp, I_avg). Beside them: the closed form, which takes the\n"
    "delay, the drops at the actual current and the curved segments into account,\n"
    "and the design formulas (I_peak = I_sense_peak, I_valley = V_sense_low /\n"
    "R_sense, I_pp = I_led_pp, I_avg = I_led_real), each with its deviation from\n"
    "the simulation in %.\n"
    "\n"
    "Output: a table for a person (default); --json one JSON object:\n"
    "{\"design\":{as quenlor-cli --json},\"delay_ns\":..,\"simulated\":{\"f_sw\":..,\"duty\":..,\n"
    "\"I_peak\":..,\"I_valley\":..,\"I_pp\":..,\"I_avg\":..},\"predicted\":{..},\"ideal\":{..}}\n"
    "(f_sw in kHz, duty in %, currents in A); --csv the waveform from the start\n"
    "through the measured periods: t (µs), i_L (A), on (1 while the switch is on).\n"
    "Numbers in CSV and JSON always with \".\" and no grouping.\n"
    "The simulation needs libngspice (Debian: libngspice0), loaded when it runs;\n"
    "$QUENLOR_NGSPICE_LIBRARY names another file to load.\n"
    "Exit status: 0 on success, 1 when the simulation cannot run or fails (one line\n"
    "on standard error), 2 on a usage error.\n";

namespace {

// The figures by their keys in the JSON.
struct TQuantity {
    // The name written before the figure in each JSON group.
    const char* key;
    // A pointer to a TMeasured member, so one loop reads the same figure from the simulated,
    // predicted and ideal results.
    double TMeasured::*measured;
};

// The order here is the order of the keys in each of the three JSON groups.
constexpr TQuantity kQuantities[] = {
    {"f_sw", &TMeasured::f_sw},     {"duty", &TMeasured::duty}, {"I_peak", &TMeasured::I_peak},
    {"I_valley", &TMeasured::I_valley}, {"I_pp", &TMeasured::I_pp}, {"I_avg", &TMeasured::I_avg},
};

// Only the first "." is replaced, and shortest texts carry at most one. A text with no point, such
// as "1e-05" or "inf", passes unchanged. No thousands grouping is added.
std::string WithSeparator(std::string text, const TNumberFormat& format) {
    if (const auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, format.decimalSeparator);
    return text;
}

std::string TableOutput(const TDesignState& s, double delay, const TMeasured& simulated, const TMeasured& predicted,
                        const TMeasured& ideal, const TNumberFormat& format) {
    // Numbers in the heading use the shortest round-trip text, with only the decimal separator
    // localised: with "," as separator, 4.7 becomes "4,7".
    auto number = [&format](double value) {
        std::string text;
        AppendNumberText(text, value);
        return WithSeparator(text, format);
    };
    std::string out = "Design: " + std::string(ProfileOf(s.device).name) + ", V_in " + number(s.V_in) + " V, V_led " +
                      number(s.V_led) + " V, V_f " + number(s.V_f) + " V, R_sense " + number(s.R_sense) +
                      " \u03a9, L " + number(s.L) + " \u00b5H\n";
    out += "Comparator delay t_d " + number(delay) + " ns; simulated over " + std::to_string(simulated.periods) +
           " whole steady-state periods.\n\n";
    // The table texts are formatted with the same number format as the heading.
    const TReportTable table = SimulationTable(simulated, predicted, ideal, format);
    // The column titles go first, as an ordinary row, so AlignedTable sizes each column by its
    // title too.
    std::vector<TTableRow> rows{table.columns};
    rows.insert(rows.end(), table.rows.begin(), table.rows.end());
    return out + AlignedTable(rows, "  ");
}

void JsonQuantities(TJsonWriter& json, const TMeasured& values) {
    json.BeginObject();
    // Each key is followed by the figure that the member pointer picks from values.
    for (const TQuantity& q : kQuantities) json.Key(q.key).Number(values.*q.measured);
    json.EndObject();
}

std::string JsonOutput(const TDesignSession& design, double delay, const TMeasured& simulated,
                       const TMeasured& predicted, const TMeasured& ideal) {
    std::string out;
    TJsonWriter json(out);
    TDesignRecorder recorder;
    json.BeginObject().Key("design");
    recorder.Json(json, design);
    json.Key("delay_ns").Number(delay).Key("simulated");
    JsonQuantities(json, simulated);
    json.Key("predicted");
    JsonQuantities(json, predicted);
    json.Key("ideal");
    JsonQuantities(json, ideal);
    json.EndObject();
    // The JSON object is one line, and the newline ends it.
    return out + "\n";
}

std::string CsvOutput(const TWaveform& w) {
    std::string out;
    TCsvRow(out).Text("t").Text("i_L").Text("on").End();
    // One row per waveform sample, with the on flag written as a number.
    for (std::size_t k = 0; k < w.t.size(); ++k) TCsvRow(out).Number(w.t[k]).Number(w.i_L[k]).Number(w.on[k]).End();
    return out;
}

}  // namespace

// The delay is this mode's only option of its own.
std::vector<TOptionSyntax> SimulateOptions() { return {kDelayOption}; }

int RunSimulate(const TModeCall& call) {
    std::optional<double> given;
    // A delay that cannot be read is a usage error (status 2) before any simulation runs.
    if (const auto problem = ReadDelay(call.given, given)) return call.UsageError(*problem);
    // Without --delay the comparator is taken as switching at once.
    const double delay = given.value_or(0);

    const TDesignSession design = EnterDesign(call.design);
    // The state from the entered design is the one the circuit parts are taken from, and it feeds
    // the ideal figures.
    const TDesignState state = ComputedState(call.design, design);
    const TCircuitParts parts = CircuitPartsOf(state);
    // The simulator gets the parts, the delay and the number of steady-state periods to measure.
    const TSimulationResult result = TSimulator().Run({parts, delay, kDefaultPeriods});
    if (!result.ok) {
        call.io.Error("quenlor-cli simulate: " + result.error);
        return 1;
    }

    // The prediction uses the same parts and delay as the simulation, so the two columns compare
    // one circuit.
    const TMeasured predicted = PredictedFigures(PredictCircuit(parts, delay)), ideal = IdealFigures(state);
    std::ostream& out = call.io.out;
    switch (call.format) {
        case TOutputFormat::Json: out << JsonOutput(design, delay, result.measured, predicted, ideal); break;
        case TOutputFormat::Csv: out << CsvOutput(result.waveform); break;
        case TOutputFormat::Text:
            // Only the table uses the user's number format. JSON and CSV keep "." and no grouping.
            out << TableOutput(state, delay, result.measured, predicted, ideal, call.design.format);
            break;
    }
    return 0;
}
