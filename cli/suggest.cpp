#include "suggest.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>

#include "entry_rules.h"
#include "number_text.h"
#include "record_output.h"
#include "result_texts.h"
#include "subcommand_args.h"
#include "suggest_candidates.h"
#include "text_table.h"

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

constexpr int kUsageError = 2;

int Fail(const std::string& message) {
    std::cerr << "quenlor-cli suggest: " << message << " (see quenlor-cli suggest --help)\n";
    return kUsageError;
}

std::string Joined(const std::vector<std::string>& items, const std::string& separator) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : separator) + item;
    return out;
}

// A target to four significant digits, for choosing a part by eye.
std::string TargetText(double value, const char* unit, const TNumberFormat& format) {
    if (!std::isfinite(value) || value <= 0) return std::string(kNotANumberText) + unit;
    const int decimals = std::clamp(3 - static_cast<int>(std::floor(std::log10(value))), 0, 12);
    char buffer[64];
    std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr);
    if (const auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, format.decimalSeparator);
    return text + unit;
}

std::string Verdict(const TCandidate& c) {
    if (!c.enterable) return "does not fit the field";
    if (c.corrected && c.flagged) return "corrected, flagged";
    if (c.corrected) return "corrected";
    if (c.flagged) return "flagged";
    return "ok";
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
            TTableRow row{c.text, Joined(c.series, " "), Joined(c.positions, ", ")};
            if (c.design) {
                const THeadlessView& v = c.design->View();
                row.insert(row.end(), {v.CurrentEntryText(kDesignOptions[c.option].field), v.LabelText(TResultLabel::i_led_real),
                                       v.LabelText(TResultLabel::i_sense_peak), v.LabelText(TResultLabel::f_rev3201),
                                       v.LabelText(TResultLabel::PWM_duty)});
            } else {
                row.insert(row.end(), 5, "-");
            }
            row.push_back(Verdict(c));
            rows.push_back(std::move(row));
        }
        out += AlignedTable(rows, "  ");
    }

    bool anyNotes = false;
    for (const TCandidate& c : s.candidates) {
        if (c.notes.empty()) continue;
        if (!anyNotes) out += "\nCorrected or flagged:\n";
        anyNotes = true;
        out += "  " + c.text + ": " + Joined(c.notes, "; ") + "\n";
    }
    return out;
}

std::string CsvOutput(const TSuggestion& s) {
    const std::string designHeader = DesignCsvHeader();
    const std::size_t designCommas = std::count(designHeader.begin(), designHeader.end(), ',');
    TDesignWriter writer;
    std::string out = "field,value,text,series,position,enterable,committed,corrected,flagged,notes," +
                      designHeader + "\n";
    for (const TCandidate& c : s.candidates) {
        out += EntryFieldName(kDesignOptions[c.option].field);
        out += ',';
        AppendCsvNumber(out, c.value);
        out += ',';
        AppendCsvField(out, c.text);
        out += ',';
        AppendCsvField(out, Joined(c.series, " "));
        out += ',';
        AppendCsvField(out, Joined(c.positions, "; "));
        out += c.enterable ? ",true," : ",false,";
        if (c.design) AppendCsvNumber(out, c.committed);
        out += c.corrected ? ",true" : ",false";
        out += c.flagged ? ",true," : ",false,";
        AppendCsvField(out, Joined(c.notes, " | "));
        out += ',';
        if (c.design) writer.AppendCsv(out, *c.design);
        else out.append(designCommas, ',');
        out += '\n';
    }
    return out;
}

std::string JsonNumberText(double value) {
    std::string out;
    AppendJsonNumber(out, value);
    return out;
}

std::string JsonText(std::string_view text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}

std::string JsonList(const std::vector<std::string>& items) {
    std::string out = "[";
    for (const std::string& item : items) {
        if (out.size() > 1) out += ',';
        AppendJsonString(out, item);
    }
    return out + "]";
}

std::string JsonBool(bool value) { return value ? "true" : "false"; }

std::string JsonOutput(const TSuggestion& s) {
    TDesignWriter writer;
    std::string out = "{\"R_sense_calc\":" + JsonNumberText(s.targets.R_sense_calc) +
                      ",\"L_min\":" + JsonNumberText(s.targets.L_min) +
                      ",\"L_f_max\":" + JsonNumberText(s.targets.L_f_max) +
                      ",\"f_max\":" + JsonNumberText(s.targets.f_max) + ",\"design\":";
    writer.AppendJson(out, s.design);
    out += ",\"candidates\":[";
    for (const TCandidate& c : s.candidates) {
        if (&c != &s.candidates.front()) out += ',';
        out += "{\"field\":" + JsonText(EntryFieldName(kDesignOptions[c.option].field));
        out += ",\"value\":" + JsonNumberText(c.value) + ",\"text\":" + JsonText(c.text);
        out += ",\"series\":" + JsonList(c.series) + ",\"position\":" + JsonList(c.positions);
        out += ",\"enterable\":" + JsonBool(c.enterable);
        if (c.design) out += ",\"committed\":" + JsonNumberText(c.committed);
        out += ",\"corrected\":" + JsonBool(c.corrected) + ",\"flagged\":" + JsonBool(c.flagged);
        out += ",\"notes\":" + JsonList(c.notes) + ",\"design\":";
        if (c.design) writer.AppendJson(out, *c.design);
        else out += "null";
        out += '}';
    }
    return out + "]}\n";
}

}  // namespace

int RunSuggest(const std::vector<std::string>& args) {
    const TSubcommandArgs parsed = ParseSubcommandArgs(args, {}, {"--csv"});
    if (!parsed.error.empty()) return Fail(parsed.error);
    const TCliOptions& options = parsed.options;
    if (options.help) {
        std::cout << kSuggestUsage;
        return 0;
    }
    const bool csv = parsed.flags.count("--csv") > 0;
    if (csv && options.json) return Fail("--csv and --json exclude each other");

    const TSuggestion suggestion = Suggest(options);
    if (options.json) std::cout << JsonOutput(suggestion);
    else if (csv) std::cout << CsvOutput(suggestion);
    else std::cout << TableOutput(suggestion, options.format);
    return 0;
}
