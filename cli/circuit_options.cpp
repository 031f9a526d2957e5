/*
 * Shared by the circuit modes: ReadDelay takes --delay from options already collected, CircuitJson
 * writes the closed-form circuit prediction as a JSON object, and CircuitText writes it as an
 * aligned table for a person. Both outputs keep the delay, but drop the figures when the circuit
 * does not regulate.
 */
#include "cli/circuit_options.h"

#include "analysis/analysis_settings.h"
#include "design/quoted_text.h"
#include "report/number_texts.h"
#include "report/text_table.h"

std::optional<std::string> ReadDelay(const TGivenOptions& given, std::optional<double>& delay) {
    // Every --delay given is checked in order and each valid one overwrites delay, so the last one
    // wins, but any invalid one returns its problem.
    for (const TGivenOption& option : given.All()) {
        if (option.name != kDelayOption.name) continue;
        const TParsedNumber number = ParseNumber(option.value, ".");
        // The negated range test also rejects NaN, because every comparison with NaN is false.
        if (!number.ok || !(number.value >= 0 && number.value <= kMaxDelayNs))
            return "--delay " + QuotedText(option.value) + " is not a number of ns from 0 to 10000";
        delay = number.value;
    }
    return std::nullopt;
}

void CircuitJson(TJsonWriter& json, double delayNs, const TCircuitPrediction& p) {
    // When the circuit does not regulate, every key is still written with null, so the object
    // keeps its shape.
    auto value = [&json, &p](const char* key, double v) {
        json.Key(key);
        if (p.regulates) json.Number(v);
        else json.Null();
    };
    json.BeginObject().Key("delay_ns").Number(delayNs);
    value("f_sw", p.f_sw);
    value("duty", p.duty);
    value("I_peak", p.I_peak);
    value("I_valley", p.I_valley);
    value("I_pp", p.I_pp);
    value("I_avg", p.I_avg);
    json.EndObject();
}

std::string CircuitText(double delayNs, const TCircuitPrediction& p, const TNumberFormat& format) {
    std::string out = "With comparator delay t_d " + SettingText(delayNs, format) +
                      " ns (the real circuit's steady state, drops at the actual current):\n";
    // A circuit that does not regulate gets the one-line note and no table.
    if (!p.regulates) return out + "  the current never reaches the comparator's threshold: no regulation\n";
    const std::vector<TTableRow> rows{
        {"switching frequency f_sw", ValueText(p.f_sw, "kHz", format)},
        {"duty cycle duty", ValueText(p.duty, "%", format)},
        {"peak current I_peak", ValueText(p.I_peak, "A", format)},
        {"valley current I_valley", ValueText(p.I_valley, "A", format)},
        {"ripple current I_pp", ValueText(p.I_pp, "A", format)},
        {"average LED current I_avg", ValueText(p.I_avg, "A", format)},
    };
    // A discontinuous prediction adds a line after the table.
    return out + AlignedTable(rows, "  ") + (p.discontinuous ? "  the diode blocks before the switch closes again\n" : "");
}
