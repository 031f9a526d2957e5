#include "cli/suggest.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

#include "report/analysis_tables.h"
#include "design/entry_rules.h"
#include "design/number_text.h"
#include "cli/record_output.h"
#include "design/result_texts.h"
#include "analysis/part_suggestions.h"
#include "report/text_table.h"

const char* const kSuggestUsage =
    "Usage:\n"
    "  quenlor-cli suggest [--json | --csv]\n"
    "                      [--decimal-separator C] [--thousands-separator C]\n"
    "                      [--device REV3201|DUZ3202|ZUZ3203|1|2|3]\n"
    "                      [--vled T] [--iled T] [--rsense T] [--vin T] [--l T] [--vf T]\n"
    "\n"
    "Enters the design of the design options as `quenlor-cli` does and proposes\n"
    "standard parts: the E24 and E96 sense resistors either side of R_sense_calc,\n"
    "and the E6 and E12 inductors at or above L_min and at or above the inductance\n"
    "that puts f_sw at the device's f_max with the design's R_sense. Each candidate\n"
    "is entered into the same design (its text pasted into r_sense or Lin in place\n"
    "of --rsense or --l, then the field left), from the start state, and its\n"
    "results are shown: what `quenlor-cli` prints for those options.\n"
    "A candidate is 'corrected' when the design ends with another value for it\n"
    "(rounded by the field or replaced), and 'flagged' when the pass adds lines\n"
    "besides the closing one or colours a field (an entry field not clInfoBk,\n"
    "L_calc not clYellow, f_rev3201 not clLime).\n"
    "\n"
    "Output: a table for a person (default); --csv one row per candidate with the\n"
    "sweep's design columns; --json one JSON object with the targets, the design\n"
    "and the candidates, each with its design as quenlor-cli --json prints it.\n"
    "Numbers in CSV and JSON always with \".\" and no grouping.\n"
    "Exit status: 0 on success, 2 on a usage error.\n";

namespace {

// A target to four significant digits, for choosing a part by eye.
std::string TargetText(double value, const char* unit, const TNumberFormat& format) {
    if (!std::isfinite(value) || value <= 0) return std::string(kNotANumberText) + unit;
    const int decimals = std::clamp(3 - static_cast<int>(std::floor(std::log10(value))), 0, 12);
    char buffer[64];
    std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr);
    if (const auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, format.decimalSeparator);
    return text + unit;
}

std::string TableOutput(const TSuggestion& s, const TNumberFormat& format) {
    const THeadlessView& view = s.design.View();
    std::string out = "Design: " + std::string(ProfileOf(s.design.State().device).name) +
                      ", R_sense " + view.CurrentEntryText(TEntryField::r_sense) + " Ohm, L " + view.CurrentEntryText(TEntryField::Lin) +
                      " \u00b5H\n";
    out += "  R_sense_calc " + TargetText(s.targets.R_sense_calc, " Ohm", format) + ", L_min " +
           TargetText(s.targets.L_min, " \u00b5H", format) + ", L for f_max (" +
           ResultText(TResultLabel::f_rev3201, s.targets.f_max, format) + ") " +
           TargetText(s.targets.L_f_max, " \u00b5H", format) + "\n";

    for (const bool resistors : {true, false}) {
        out += resistors ? "\nSense resistors (r_sense):\n" : "\nInductors (Lin):\n";
        std::vector<TTableRow> rows{{"value", "series", "position", resistors ? "r_sense" : "Lin", "i_led_real",
                                     "i_sense_peak", "f_rev3201", "PWM_duty", "verdict"}};
        for (const TCandidate& c : s.candidates) {
            if ((kDesignOptions[c.option].field == TEntryField::r_sense) != resistors) continue;
            TTableRow row{c.text, JoinedText(c.series, " "), JoinedText(c.positions, ", ")};
            if (c.design) {
                const THeadlessView& v = c.design->View();
                row.insert(row.end(), {v.CurrentEntryText(kDesignOptions[c.option].field), v.LabelText(TResultLabel::i_led_real),
                                       v.LabelText(TResultLabel::i_sense_peak), v.LabelText(TResultLabel::f_rev3201),
                                       v.LabelText(TResultLabel::PWM_duty)});
            } else {
                row.insert(row.end(), 5, "-");
            }
            row.push_back(CandidateVerdict(c));
            rows.push_back(std::move(row));
        }
        out += AlignedTable(rows, "  ");
    }

    bool anyNotes = false;
    for (const TCandidate& c : s.candidates) {
        if (c.notes.empty()) continue;
        if (!anyNotes) out += "\nCorrected or flagged:\n";
        anyNotes = true;
        out += "  " + c.text + ": " + JoinedText(c.notes, "; ") + "\n";
    }
    return out;
}

std::string CsvOutput(const TSuggestion& s) {
    TDesignRecorder recorder;
    std::string out;
    TCsvRow header(out);
    for (const char* name : {"field", "value", "text", "series", "position", "enterable", "committed", "corrected",
                             "flagged", "notes"})
        header.Text(name);
    AppendDesignCsvHeader(header);
    header.End();
    for (const TCandidate& c : s.candidates) {
        TCsvRow row(out);
        row.Text(EntryFieldName(kDesignOptions[c.option].field)).Number(c.value).Text(c.text);
        row.Joined(c.series, " ").Joined(c.positions, "; ").Bool(c.enterable);
        if (c.design) row.Number(c.committed);
        else row.Empty();
        row.Bool(c.corrected).Bool(c.flagged).Joined(c.notes, " | ");
        if (c.design) recorder.Csv(row, *c.design);
        else AppendEmptyDesignCsv(row);
        row.End();
    }
    return out;
}

std::string JsonOutput(const TSuggestion& s) {
    TDesignRecorder recorder;
    std::string out;
    TJsonWriter json(out);
    json.BeginObject().Key("R_sense_calc").Number(s.targets.R_sense_calc).Key("L_min").Number(s.targets.L_min);
    json.Key("L_f_max").Number(s.targets.L_f_max).Key("f_max").Number(s.targets.f_max).Key("design");
    recorder.Json(json, s.design);
    json.Key("candidates").BeginArray();
    for (const TCandidate& c : s.candidates) {
        json.BeginObject().Key("field").String(EntryFieldName(kDesignOptions[c.option].field));
        json.Key("value").Number(c.value).Key("text").String(c.text);
        json.Key("series").BeginArray();
        for (const std::string& series : c.series) json.String(series);
        json.EndArray().Key("position").BeginArray();
        for (const std::string& position : c.positions) json.String(position);
        json.EndArray().Key("enterable").Bool(c.enterable);
        if (c.design) json.Key("committed").Number(c.committed);
        json.Key("corrected").Bool(c.corrected).Key("flagged").Bool(c.flagged);
        json.Key("notes").BeginArray();
        for (const std::string& note : c.notes) json.String(note);
        json.EndArray().Key("design");
        if (c.design) recorder.Json(json, *c.design);
        else json.Null();
        json.EndObject();
    }
    json.EndArray().EndObject();
    return out + "\n";
}

}  // namespace

int RunSuggest(const TModeCall& call) {
    const TSuggestion suggestion = Suggest(call.design);
    std::ostream& out = call.io.out;
    switch (call.format) {
        case TOutputFormat::Json: out << JsonOutput(suggestion); break;
        case TOutputFormat::Csv: out << CsvOutput(suggestion); break;
        case TOutputFormat::Text: out << TableOutput(suggestion, call.design.format); break;
    }
    return 0;
}
