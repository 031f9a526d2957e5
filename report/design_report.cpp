/*
 * Assembles the design report and the shorter design summary as ordered TReport sections from a
 * TReportRequest. Both start with the title lines and, when the last pass found something, a
 * corrections section. The report then adds the circuit and design tables. Only with an analysis
 * does it add operating points, the bill of materials, the worst case with its plots, the waveform
 * and the recompute command. Tables, plots and texts come from their own helpers; this code
 * chooses their order and which sections appear. SnapshotOf captures the window texts that the
 * design sections print.
 */
#include "report/design_report.h"

#include "design/recalculate.h"
#include "design/start_state.h"
#include "report/analysis_plots.h"
#include "report/analysis_tables.h"
#include "report/analysis_text.h"
#include "report/display_names.h"

namespace {

// In the order of the window's tab stops, V_f last (it is no tab stop).
constexpr TEntryField kInputs[] = {TEntryField::u_led, TEntryField::i_led, TEntryField::r_sense,
                                   TEntryField::u_in,  TEntryField::Lin,   TEntryField::u_f};

// Sets the order of the rows in the design section's results table.
constexpr TResultLabel kResults[] = {TResultLabel::r_sense_calc, TResultLabel::L_calc,   TResultLabel::f_rev3201,
                                     TResultLabel::t_pwm,        TResultLabel::PWM_duty, TResultLabel::i_led_real,
                                     TResultLabel::i_sense_peak, TResultLabel::i_led_pp, TResultLabel::T_a,
                                     TResultLabel::T_b};

// Leaves out the title when empty; the device, date and program lines always follow.
std::vector<std::string> TitleLines(const TReportRequest& r) {
    std::vector<std::string> lines;
    if (!r.title.empty()) lines.push_back(r.title);
    lines.push_back("Device: " + r.design.device);
    lines.push_back("Date: " + r.date);
    lines.push_back("Program: " + r.program);
    return lines;
}

// Where the pass corrected or flagged the design, its lines come first.
void AddCorrections(TReport& report, const TReportRequest& r, const std::string& heading) {
    // Findings is empty while the window still shows its start prompt, so an untouched design gets
    // no corrections section.
    const std::vector<std::string> findings = Findings(r.design);
    if (findings.empty()) return;
    report.sections.push_back(
        {heading,
         {Paragraph("The program corrected or flagged the design as it was entered; everything here is of the "
                    "design as corrected. Its messages:"),
          LinesBlock(findings)}});
}

// The window's label writes its unit "Ohm"; a report writes the sign.
std::string WithOhmSign(std::string text) {
    // Replaces only a trailing " Ohm": "0.150 Ohm" becomes "0.150 Ω". The size check leaves texts
    // shorter than the suffix untouched.
    const std::string word = " Ohm";
    if (text.size() >= word.size() && text.compare(text.size() - word.size(), word.size(), word) == 0)
        text.replace(text.size() - word.size(), word.size(), " \u03a9");
    return text;
}

TReportSection DesignSection(const TDesignSnapshot& design) {
    TReportTable inputs{"Inputs", {"input", "value"}, {}, {}};
    // Each input row shows the entry text as typed, followed by the field's unit.
    for (TEntryField f : kInputs)
        inputs.rows.push_back({std::string(DisplayName(f)),
                               design.entryTexts[IndexOf(f)] + " " + std::string(DisplayUnit(f))});
    TReportTable results{"Results", {"result", "value"}, {}, {}};
    for (TResultLabel l : kResults)
        results.rows.push_back({std::string(DisplayName(l)), WithOhmSign(design.labelTexts[IndexOf(l)])});
    return {"Design", {Paragraph("Device: " + design.device), TableBlock(inputs), TableBlock(results)}};
}

// The circuit drawing gets the same Ω-signed label texts as the results table, with the entries as
// typed.
TCircuitValues CircuitOf(const TDesignSnapshot& design) {
    TCircuitValues values{design.device, design.entryTexts, design.labelTexts};
    for (std::string& text : values.labelTexts) text = WithOhmSign(text);
    return values;
}

TReportBlock Plot(TPlotId id, const TDesignAnalysis& run, const TNumberFormat& format) {
    return PlotBlock(AnalysisPlot(id, run, format));
}

}  // namespace

// Fills both arrays through IndexOf of each enum value, so later lookups by TEntryField or
// TResultLabel find the matching text.
TDesignSnapshot SnapshotOf(const THeadlessView& view, std::int32_t device) {
    TDesignSnapshot s;
    s.device = ProfileOf(device).name;
    for (TEntryField f : kEntryFields) s.entryTexts[IndexOf(f)] = view.CurrentEntryText(f);
    for (TResultLabel l : kResultLabels) s.labelTexts[IndexOf(l)] = view.LabelText(l);
    s.messages = view.Messages();
    return s;
}

std::vector<std::string> Findings(const TDesignSnapshot& design) {
    // Before the first pass the window shows its start prompt, guidance too.
    const std::vector<std::string> start(kLayoutMessages.begin(), kLayoutMessages.end());
    if (design.messages == start) return {};
    std::vector<std::string> out;
    for (const std::string& line : design.messages)
        if (line != kClosingLine) out.push_back(line);
    return out;
}

TReport DesignReport(const TReportRequest& r) {
    TReport report{"LED driver design report", TitleLines(r), {}};
    // With an analysis, the heading says the analysis used the corrected design.
    AddCorrections(report, r, r.analysis ? "The analysis is of the corrected design" : "The design as corrected");
    report.sections.push_back({"Circuit", {CircuitBlock(CircuitOf(r.design))}});
    report.sections.push_back(DesignSection(r.design));
    // Without an analysis the report ends with the design.
    if (!r.analysis) return report;

    const TDesignAnalysis& run = *r.analysis;
    const TAnalysis& a = run.worstCase;
    const TNumberFormat& f = r.format;
    report.sections.push_back({"Operating points", {TableBlock(OperatingPointsTable(run, f))}});
    report.sections.push_back({"Bill of materials",
                               {TableBlock(BillOfMaterials(run, r.margins, f)),
                                TableBlock(StressTable(a, f)),
                                TableBlock(PartsTable(run.parts, run.nominal, run.settings.currentAccuracy, f)),
                                Paragraph(kLossesNote)}});
    // The worst-case blocks come in this order: ranges, grid, worst-case table, checks, tornado
    // plots, the Monte Carlo table when samples were run, then supply plots.
    TReportSection worst{"Worst case",
                         {TableBlock(RangesTable(a, f)), Paragraph(GridText(a, run.settings, f)),
                          TableBlock(WorstCaseTable(a, f)), TableBlock(ChecksTable(run, f))}};
    for (TPlotId id : kTornadoPlots) worst.blocks.push_back(Plot(id, run, f));
    if (a.monteCarlo) worst.blocks.push_back(TableBlock(MonteCarloTable(*a.monteCarlo, f)));
    for (TPlotId id : kSupplyPlots) worst.blocks.push_back(Plot(id, run, f));
    report.sections.push_back(std::move(worst));
    report.sections.push_back({"Waveform", {Plot(TPlotId::Waveform, run, f)}});
    // An empty command leaves out the recompute section.
    if (!r.command.empty())
        report.sections.push_back(
            {"To recompute",
             {Paragraph("This command line reproduces this analysis, as JSON:"),
              CommandBlock(r.command)}});
    return report;
}

TReport DesignSummary(const TReportRequest& r) {
    TReport summary{"LED driver design summary", TitleLines(r), {}};
    AddCorrections(summary, r, "The design as corrected");
    summary.sections.push_back(DesignSection(r.design));
    if (r.analysis) {
        // When no check fails, a single sentence takes the place of the list.
        std::vector<std::string> failing = FailingChecks(*r.analysis, r.format);
        summary.sections.push_back(
            {"Checks over the ranges",
             {Paragraph(AnalysisStatusText(*r.analysis, r.format)),
              failing.empty() ? Paragraph("No check fails.") : LinesBlock(std::move(failing))}});
    }
    return summary;
}
