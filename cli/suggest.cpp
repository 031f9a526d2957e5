/*
 * Runs the `suggest` mode: reads the analysis options, checks them against the nominal design, and
 * asks Suggest for standard sense resistors and inductors entered into the design. Analysis
 * options are accepted except --samples and --seed. Giving any of them turns on the judgement over
 * the ranges. The suggestion is printed in one of three forms. The table splits the candidates
 * into resistors and inductors and lists notes last. The CSV has one row per candidate with the
 * design columns. The JSON gives targets, design and candidates. A candidate without a design
 * keeps every column or key, filled with "-", empty cells or null.
 */
#include "cli/suggest.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

#include "report/analysis_tables.h"
#include "report/analysis_text.h"
#include "report/display_names.h"
#include "report/number_texts.h"
#include "design/entry_rules.h"
#include "design/number_text.h"
#include "cli/record_output.h"
#include "design/result_texts.h"
#include "cli/analysis_options.h"
#include "analysis/part_suggestions.h"
#include "report/text_table.h"

const char* const kSuggestUsage =
    "Usage:\n"
    "  quenlor-cli suggest [--json | --csv]\n"
    "                      [--decimal-separator C] [--thousands-separator C]\n"
    "                      [--device REV3201|DUZ3202|ZUZ3203|1|2|3]\n"
    "                      [--vled T] [--iled T] [--rsense T] [--vin T] [--l T] [--vf T]\n"
    "                      [--vin-range A:B] [--vled-range A:B] [--vf-range A:B]\n"
    "                      [--rsense-tol P] [--l-tol P] [--vsense-tol P] [--grid N]\n"
    "                      [--dcr OHM] [--current-accuracy P] [--delay NS]\n"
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
    "With any of the analysis options of `quenlor-cli analyse` (all but Monte\n"
    "Carlo's), each candidate is also judged over the ranges: the design with the\n"
    "candidate in place is analysed as `analyse` does, and the candidate is 'ok\n"
    "over the ranges' when no grid point fails a design check (f_above_max,\n"
    "f_above_test_limit, f_below_20k, f_below_15k, current_accuracy, not_finite);\n"
    "the supply checks are the same for every part.\n"
    "\n"
    "Output: a table for a person (default); --csv one row per candidate with the\n"
    "sweep's design columns; --json one JSON object with the targets, the design\n"
    "and the candidates, each with its design as quenlor-cli --json prints it, and\n"
    "with analysis options its \"over_ranges\": {\"points\", \"operating_points\",\n"
    "\"failing_points\", \"checks\": {the nine counts}} (CSV: over_ranges_* columns).\n"
    "Numbers in CSV and JSON always with \".\" and no grouping.\n"
    "Exit status: 0 on success, 2 on a usage error.\n";

namespace {

// A note as the outputs for programs have always written it: in the
// window's identifiers ("Lin ends as 47.000", "f_rev3201 clFuchsia").
std::string NoteKey(const TCandidateNote& note) {
    using TKind = TCandidateNote::TKind;
    // Each note kind has its own fixed key form: "Lin ends as 47.000", a quoted message, a field
    // or label with its colour name, or the too-long text naming the field's length.
    switch (note.kind) {
        case TKind::EndsAs: return std::string(EntryFieldName(note.field)) + " ends as " + note.text;
        case TKind::Message: return "\"" + note.text + "\"";
        case TKind::FieldColour: return std::string(EntryFieldName(note.field)) + " " + std::string(ColourName(note.colour));
        case TKind::LabelColour: return std::string(ResultLabelName(note.label)) + " " + std::string(ColourName(note.colour));
        case TKind::TooLong:
            return "needs more than the " + std::to_string(note.maxLength) + " characters that " +
                   std::string(EntryFieldName(note.field)) + " takes";
    }
    // Reached only for a kind not listed in the switch, which gives an empty key.
    return {};
}

// Keys for JSON and CSV, in note order; the table uses the readable texts from NoteTexts.
std::vector<std::string> NoteKeys(const TCandidate& c) {
    std::vector<std::string> keys;
    for (const TCandidateNote& note : c.notes) keys.push_back(NoteKey(note));
    return keys;
}

std::vector<std::string> NoteTexts(const TCandidate& c) {
    std::vector<std::string> texts;
    for (const TCandidateNote& note : c.notes) texts.push_back(CandidateNoteText(note));
    return texts;
}


// The heading shows the design's own field texts and the targets. Then come two tables, resistors
// first, and last the notes of the corrected or flagged candidates.
std::string TableOutput(const TSuggestion& s, const TNumberFormat& format, double currentAccuracy) {
    const THeadlessView& view = s.design.View();
    const TDesignState& design = s.design.State();
    std::string out = "Design: " + std::string(ProfileOf(design.device).name) + ", sense resistor R_sense " +
                      view.CurrentEntryText(TEntryField::r_sense) + " \u03a9, inductance L " +
                      view.CurrentEntryText(TEntryField::Lin) + " \u00b5H\n";
    out += "  calculated R_sense_calc " + ValueText(s.targets.R_sense_calc, "\u03a9", format) +
           ", minimum inductance L_min " + ValueText(s.targets.L_min, "\u00b5H", format) + ", L for f_max (" +
           ResultText(TResultLabel::f_rev3201, s.targets.f_max, format) + ") " +
           ValueText(s.targets.L_f_max, "\u00b5H", format) + "\n";

    bool analysed = false;
    // The "over the ranges" column appears in both tables as soon as one candidate was analysed.
    for (const TCandidate& c : s.candidates) analysed = analysed || c.overRanges.has_value();
    for (const bool resistors : {true, false}) {
        out += resistors ? "\nSense resistors R_sense:\n" : "\nInductors L:\n";
        TTableRow header{"value", "series", "position", "field text", "LED current I_led_real",
                         "peak current I_sense_peak", "switching frequency f_sw", "duty cycle duty", "verdict"};
        if (analysed) header.push_back("over the ranges");
        std::vector<TTableRow> rows{header};
        for (const TCandidate& c : s.candidates) {
            // A candidate belongs to the resistor table when its design option's field is r_sense,
            // else to the inductor table.
            if ((kDesignOptions[c.option].field == TEntryField::r_sense) != resistors) continue;
            TTableRow row{c.text, JoinedText(c.series, " "), JoinedText(c.positions, ", ")};
            if (c.design) {
                const THeadlessView& v = c.design->View();
                // Four of the five design columns are read from the candidate's own entered view;
                // the field text is the one of the field it was pasted into.
                row.insert(row.end(), {v.CurrentEntryText(kDesignOptions[c.option].field), v.LabelText(TResultLabel::i_led_real),
                                       v.LabelText(TResultLabel::i_sense_peak), v.LabelText(TResultLabel::f_rev3201),
                                       v.LabelText(TResultLabel::PWM_duty)});
            } else {
                // Five dashes stand for the field text and the four results, so every row keeps
                // the header's nine columns.
                row.insert(row.end(), 5, "-");
            }
            row.push_back(CandidateVerdict(c));
            // An unanalysed candidate shows "-" while others in the table have verdicts.
            if (analysed) row.push_back(c.overRanges ? OverRangesVerdict(c, design, currentAccuracy, format) : "-");
            rows.push_back(std::move(row));
        }
        out += AlignedTable(rows, "  ");
    }

    bool anyNotes = false;
    for (const TCandidate& c : s.candidates) {
        if (c.notes.empty()) continue;
        // The heading is written once, before the first candidate with notes, and not at all when
        // no candidate has any.
        if (!anyNotes) out += "\nCorrected or flagged:\n";
        anyNotes = true;
        out += "  " + CandidateName(c) + ": " + JoinedText(NoteTexts(c), "; ") + "\n";
    }
    return out;
}

std::string CsvOutput(const TSuggestion& s, bool analysed) {
    TDesignRecorder recorder;
    std::string out;
    TCsvRow header(out);
    // Ten candidate columns come first, and each row below fills exactly ten before the design
    // columns.
    for (const char* name : {"field", "value", "text", "series", "position", "enterable", "committed", "corrected",
                             "flagged", "notes"})
        header.Text(name);
    AppendDesignCsvHeader(header);
    if (analysed) {
        for (const char* name : {"over_ranges_points", "over_ranges_operating_points", "over_ranges_failing_points"})
            header.Text(name);
        // Three counts, then one column per check in kChecks order, matching the loop over
        // o.checks.
        for (TCheck check : kChecks) header.Text("over_ranges_" + std::string(CheckName(check)));
    }
    header.End();
    for (const TCandidate& c : s.candidates) {
        TCsvRow row(out);
        row.Text(EntryFieldName(kDesignOptions[c.option].field)).Number(c.value).Text(c.text);
        row.Joined(c.series, " ").Joined(c.positions, "; ").Bool(c.enterable);
        // The committed value exists only with a design; otherwise the cell stays empty to keep
        // the columns aligned.
        if (c.design) row.Number(c.committed);
        else row.Empty();
        row.Bool(c.corrected).Bool(c.flagged).Joined(NoteKeys(c), " | ");
        if (c.design) recorder.Csv(row, *c.design);
        else AppendEmptyDesignCsv(row);
        if (analysed && c.overRanges) {
            const TOverRanges& o = *c.overRanges;
            // The counts go through Number as doubles, written without grouping like every CSV
            // number.
            row.Number(double(o.points)).Number(double(o.operatingPoints)).Number(double(o.failingPoints));
            for (std::uint64_t count : o.checks) row.Number(double(count));
        } else if (analysed) {
            // An unanalysed candidate in an analysed run gets 3 + kCheckCount empty cells, so its
            // row is as long as the header.
            for (int k = 0; k < 3 + kCheckCount; ++k) row.Empty();
        }
        row.End();
    }
    return out;
}

// The candidate's analysis over the ranges, as `analyse --json` counts it.
void OverRangesJson(TJsonWriter& json, const TOverRanges& o) {
    // Counts are written as unsigned integers, and the checks object has one key per check in
    // kChecks order.
    json.BeginObject().Key("points").Unsigned(o.points).Key("operating_points").Unsigned(o.operatingPoints);
    json.Key("failing_points").Unsigned(o.failingPoints).Key("checks").BeginObject();
    for (TCheck check : kChecks) json.Key(CheckName(check)).Unsigned(o.checks[IndexOf(check)]);
    json.EndObject().EndObject();
}

std::string JsonOutput(const TSuggestion& s, bool analysed) {
    TDesignRecorder recorder;
    std::string out;
    TJsonWriter json(out);
    // Targets first, then the entered design, then the candidates array.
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
        // The "committed" key is left out, not null, when the candidate has no design.
        if (c.design) json.Key("committed").Number(c.committed);
        json.Key("corrected").Bool(c.corrected).Key("flagged").Bool(c.flagged);
        json.Key("notes").BeginArray();
        for (const std::string& note : NoteKeys(c)) json.String(note);
        json.EndArray().Key("design");
        // A candidate without a design keeps the "design" key with null.
        if (c.design) recorder.Json(json, *c.design);
        else json.Null();
        // "over_ranges" exists only when analysis options were given; a candidate without results
        // gets null.
        if (analysed) {
            json.Key("over_ranges");
            if (c.overRanges) OverRangesJson(json, *c.overRanges);
            else json.Null();
        }
        json.EndObject();
    }
    json.EndArray().EndObject();
    return out + "\n";
}

}  // namespace

std::vector<TOptionSyntax> SuggestOptions() {
    // The analysis options but Monte Carlo's: parts are judged over the grid.
    std::vector<TOptionSyntax> options;
    // The Monte Carlo options --samples and --seed are left out: candidates are judged over the
    // grid.
    for (const TAnalysisOption& option : kAnalysisOptions)
        if (option.syntax.name != "--samples" && option.syntax.name != "--seed") options.push_back(option.syntax);
    return options;
}

int RunSuggest(const TModeCall& call) {
    // With any analysis option, each candidate is also judged over the ranges.
    std::optional<TAnalysisSettings> settings;
    // Options that are not analysis options are skipped. The first analysis option creates default
    // settings, and each later one reads into the same settings.
    for (const TGivenOption& option : call.given.All()) {
        if (!AnalysisOptionByName(option.name)) continue;
        if (!settings) settings.emplace();
        if (const auto problem = ReadAnalysisOption(option, *settings)) return call.UsageError(*problem);
    }
    if (settings) {
        // The nominal design is entered once, only to check the settings against it before any
        // candidate is tried.
        const TDesignState nominal = ComputedState(call.design, EnterDesign(call.design));
        if (const auto problem = SettingsProblem(nominal, *settings))
            return call.UsageError(SettingsProblemText(*problem, TNumberFormat{}));
    }
    // Suggest gets null when no analysis option was given, so no candidate is judged over the
    // ranges.
    const TSuggestion suggestion = Suggest(call.design, settings ? &*settings : nullptr);
    const bool analysed = settings.has_value();
    std::ostream& out = call.io.out;
    switch (call.format) {
        case TOutputFormat::Json: out << JsonOutput(suggestion, analysed); break;
        case TOutputFormat::Csv: out << CsvOutput(suggestion, analysed); break;
        case TOutputFormat::Text:
            // Only the table needs the current accuracy; 5 is passed when no analysis option was
            // given.
            out << TableOutput(suggestion, call.design.format, settings ? settings->currentAccuracy : 5);
            break;
    }
    return 0;
}
