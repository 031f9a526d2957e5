#include "report/design_report.h"

#include "report/analysis_tables.h"
#include "report/analysis_text.h"
#include "report/supply_sweep_text.h"

namespace {

struct TInputRow {
    const char* name;
    TEntryField field;
    const char* unit;
};

// In the order of the window's tab stops, V_f last (it is no tab stop).
constexpr TInputRow kInputs[] = {
    {"V_led", TEntryField::u_led, "V"},       {"I_led", TEntryField::i_led, "A"},
    {"R_sense", TEntryField::r_sense, "Ohm"}, {"V_in", TEntryField::u_in, "V"},
    {"L", TEntryField::Lin, "\u00b5H"},       {"V_f", TEntryField::u_f, "V"},
};

struct TResultRow {
    const char* name;
    TResultLabel label;
};

constexpr TResultRow kResults[] = {
    {"R_sense_calc", TResultLabel::r_sense_calc}, {"L_min", TResultLabel::L_calc},
    {"f_sw", TResultLabel::f_rev3201},            {"T_sw", TResultLabel::t_pwm},
    {"duty", TResultLabel::PWM_duty},             {"I_led_real", TResultLabel::i_led_real},
    {"I_sense_peak", TResultLabel::i_sense_peak}, {"I_led_pp", TResultLabel::i_led_pp},
    {"T_r", TResultLabel::T_a},                   {"T_f", TResultLabel::T_b},
};

std::vector<TReportSection> DesignSections(const TDesignSnapshot& design) {
    TReportTable inputs{"Inputs", {"input", "value"}, {}, {}};
    for (const TInputRow& row : kInputs)
        inputs.rows.push_back({row.name, design.entryTexts[IndexOf(row.field)] + " " + row.unit});
    TReportTable results{"Results", {"result", "value"}, {}, {}};
    for (const TResultRow& row : kResults) results.rows.push_back({row.name, design.labelTexts[IndexOf(row.label)]});
    return {
        {"Design", {Paragraph("Device: " + design.device), TableBlock(inputs), TableBlock(results)}},
        {"Messages", {LinesBlock(design.messages)}},
    };
}

TReportBlock Plot(TPlotId plot, const TDesignAnalysis& run, const TNumberFormat& format) {
    return PlotBlock(plot, PlotWords(plot, run, format));
}

std::vector<TReportSection> AnalysisSections(const TDesignAnalysis& run, const TNumberFormat& format) {
    const TAnalysis& a = run.worstCase;
    return {
        {"Analysis settings", {TableBlock(RangesTable(a, format)), Paragraph(GridText(a, run.settings, format))}},
        {"Against the supply voltage",
         {Plot(TPlotId::SwitchingFrequency, run, format), Plot(TPlotId::DutyCycle, run, format),
          Plot(TPlotId::Efficiency, run, format), Plot(TPlotId::LedCurrent, run, format)}},
        {"Worst case", {TableBlock(WorstCaseTable(a, format)), TableBlock(ChecksTable(run, format))}},
        {"Sensitivity",
         {Plot(TPlotId::TornadoLedCurrent, run, format), Plot(TPlotId::TornadoFrequency, run, format),
          Plot(TPlotId::TornadoEfficiency, run, format)}},
        {"Parts to buy",
         {TableBlock(StressTable(a, format)), TableBlock(PartsTable(run.parts)), Paragraph(kLossesNote)}},
    };
}

}  // namespace

std::string PlotWords(TPlotId plot, const TDesignAnalysis& run, const TNumberFormat& format) {
    switch (plot) {
        case TPlotId::SwitchingFrequency: return FrequencyPlotText(run.supply, format);
        case TPlotId::DutyCycle: return DutyPlotText(run.supply, format);
        case TPlotId::Efficiency: return EfficiencyPlotText(run.supply, format);
        case TPlotId::LedCurrent: return LedCurrentPlotText(run.supply, format);
        case TPlotId::TornadoLedCurrent: return TornadoText(run.worstCase, 0, format);
        case TPlotId::TornadoFrequency: return TornadoText(run.worstCase, 1, format);
        case TPlotId::TornadoEfficiency: return TornadoText(run.worstCase, 2, format);
    }
    return {};
}

TDesignSnapshot SnapshotOf(const THeadlessView& view, std::int32_t device) {
    TDesignSnapshot s;
    s.device = ProfileOf(device).name;
    for (TEntryField f : kEntryFields) s.entryTexts[IndexOf(f)] = view.CurrentEntryText(f);
    for (TResultLabel l : kResultLabels) s.labelTexts[IndexOf(l)] = view.LabelText(l);
    s.messages = view.Messages();
    return s;
}

TReport DesignSummary(const TDesignSnapshot& design) {
    return {"RIV320o Quenlor design summary", DesignSections(design)};
}

TReport DesignReport(const TDesignSnapshot& design, const TDesignAnalysis* analysis, const TNumberFormat& format) {
    TReport report{"RIV320o Quenlor design report", {{"Circuit", {CircuitBlock()}}}};
    for (TReportSection& s : DesignSections(design)) report.sections.push_back(std::move(s));
    if (analysis)
        for (TReportSection& s : AnalysisSections(*analysis, format)) report.sections.push_back(std::move(s));
    return report;
}
