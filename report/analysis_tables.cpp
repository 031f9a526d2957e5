#include "report/analysis_tables.h"

#include "report/analysis_text.h"
#include "report/setting_texts.h"
#include "report/text_table.h"

namespace {

struct TStress {
    const char* name;
    TResultId result;
};

constexpr TStress kStresses[] = {
    {"inductor peak current", TResultId::I_sense_peak}, {"inductor RMS current", TResultId::I_rms},
    {"sense resistor power", TResultId::P_sense},        {"diode average current", TResultId::I_diode_avg},
    {"diode power", TResultId::P_diode},                 {"switch RMS current", TResultId::I_switch_rms},
};

}  // namespace

TReportTable RangesTable(const TAnalysis& analysis, const TNumberFormat& format) {
    TReportTable t{"Ranges", {"quantity", "from", "to"}, {}, {}};
    for (TQuantity q : kQuantities) {
        const TRange& range = analysis.ranges[IndexOf(q)];
        const std::string unit(QuantityUnit(q));
        t.rows.push_back({std::string(QuantityName(q)), ValueText(range.low, unit, format),
                          range.Varied() ? ValueText(range.high, unit, format) : "(fixed)"});
    }
    return t;
}

std::string GridText(const TAnalysis& analysis, const TAnalysisSettings& settings, const TNumberFormat& format) {
    return "Grid: " + std::to_string(analysis.gridSize) + " values per varied quantity, " +
           std::to_string(analysis.points) + (analysis.points == 1 ? " point" : " points") + "; inductor DCR " +
           SettingText(settings.dcr, format) + " Ohm; current accuracy \u00b1" +
           SettingText(settings.currentAccuracy, format) + " %.";
}

TReportTable WorstCaseTable(const TAnalysis& analysis, const TNumberFormat& format) {
    TReportTable t{"Worst case", {"result", "nominal", "minimum", "maximum", "minimum at", "maximum at"}, {}, {}};
    for (TResultId r : kResultIds) {
        const TResultSummary& result = analysis.results[IndexOf(r)];
        const std::string unit(ResultUnit(r));
        auto value = [&](const std::optional<TValueAt>& v) {
            return v ? ValueText(v->value, unit, format) : std::string("none finite");
        };
        auto at = [&](const std::optional<TValueAt>& v) {
            return v ? PointText(v->at, analysis, format) : std::string();
        };
        t.rows.push_back({std::string(ResultName(r)), ValueText(result.nominal, unit, format), value(result.min),
                          value(result.max), at(result.min), at(result.max)});
    }
    return t;
}

TReportTable ChecksTable(const TDesignAnalysis& run, const TNumberFormat& format) {
    const TAnalysis& a = run.worstCase;
    TReportTable t{"Checks", {"check", "failing points", "first failing point"}, {}, {}};
    for (TCheck c : kChecks) {
        const bool fails = a.checks[IndexOf(c)].count > 0;
        t.rows.push_back({std::string(CheckName(c)), FailureCountText(c, a),
                          fails ? CheckSentence(c, a, run.nominal, run.settings, format) : "passes everywhere"});
        t.highlighted.push_back(fails);
    }
    return t;
}

TReportTable StressTable(const TAnalysis& analysis, const TNumberFormat& format) {
    TReportTable t{"Part stresses", {"stress", "rate for at least", "result", "reached at"}, {}, {}};
    for (const TStress& stress : kStresses) {
        const std::optional<TValueAt>& max = analysis.results[IndexOf(stress.result)].max;
        t.rows.push_back({stress.name, max ? ValueText(max->value, ResultUnit(stress.result), format) : "none finite",
                          std::string(ResultName(stress.result)), max ? PointText(max->at, analysis, format) : ""});
    }
    return t;
}

std::string CandidateVerdict(const TCandidate& c) {
    if (!c.enterable) return "does not fit the field";
    if (c.corrected && c.flagged) return "corrected, flagged";
    if (c.corrected) return "corrected";
    if (c.flagged) return "flagged";
    return "ok";
}

std::string CandidateName(const TCandidate& c) {
    const bool resistor = kDesignOptions[c.option].field == TEntryField::r_sense;
    return (resistor ? "R_sense " : "L ") + c.text + (resistor ? " Ohm" : " \u00b5H");
}

TReportTable PartsTable(const TSuggestion& suggestion) {
    TReportTable t{"Parts to buy",
                   {"part", "series", "position", "field text", "i_led_real", "i_sense_peak", "f_rev3201", "PWM_duty",
                    "verdict", "notes"},
                   {},
                   {}};
    for (const TCandidate& c : suggestion.candidates) {
        std::vector<std::string> row{CandidateName(c), JoinedText(c.series, " "), JoinedText(c.positions, ", ")};
        if (c.design) {
            const THeadlessView& v = c.design->View();
            row.insert(row.end(), {v.CurrentEntryText(kDesignOptions[c.option].field),
                                   v.LabelText(TResultLabel::i_led_real), v.LabelText(TResultLabel::i_sense_peak),
                                   v.LabelText(TResultLabel::f_rev3201), v.LabelText(TResultLabel::PWM_duty)});
        } else {
            row.insert(row.end(), 5, "-");
        }
        row.push_back(CandidateVerdict(c));
        row.push_back(JoinedText(c.notes, "; "));
        t.rows.push_back(std::move(row));
        t.highlighted.push_back(c.flagged || c.corrected || !c.enterable);
    }
    return t;
}

std::string AnalysisStatusText(const TDesignAnalysis& run) {
    const TAnalysis& a = run.worstCase;
    std::vector<std::string> failing;
    for (TCheck c : kChecks)
        if (a.checks[IndexOf(c)].count > 0) failing.emplace_back(CheckName(c));
    std::string out = std::string(ProfileOf(run.nominal.device).name) + ", " + std::to_string(a.points) +
                      (a.points == 1 ? " grid point: " : " grid points: ");
    if (failing.empty()) return out + "no check fails.";
    return out + std::to_string(failing.size()) + (failing.size() == 1 ? " check fails (" : " checks fail (") +
           JoinedText(failing, ", ") + ").";
}
