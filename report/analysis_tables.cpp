/*
 * Turns the results of a design analysis into report tables and one-line texts. Each function
 * reads one part of a TDesignAnalysis or TAnalysis (ranges, result summaries, check counts, Monte
 * Carlo percentiles, supply cases or part suggestions) and lays it out as rows of text cells,
 * formatted with the caller's TNumberFormat. Rows follow fixed lists such as kQuantities,
 * kResultIds, kChecks and the local tables, so each report lists its rows in the same order. Where
 * a table marks rows, one highlight flag is pushed with each row, which keeps the rows and the
 * flags in step. A point that PointText describes with empty text is named as the nominal design.
 */
#include "report/analysis_tables.h"

#include "design/entry_rules.h"
#include "report/analysis_text.h"
#include "report/display_names.h"
#include "report/number_texts.h"
#include "report/text_table.h"

namespace {

// A row of the stress table: the label for its first column, and the result whose maximum sets the
// rating.
struct TStress {
    const char* name;
    TResultId result;
};

// The rows of StressTable, in this order.
constexpr TStress kStresses[] = {
    {"inductor peak current", TResultId::I_sense_peak}, {"inductor RMS current", TResultId::I_rms},
    {"sense resistor power", TResultId::P_sense},        {"diode average current", TResultId::I_diode_avg},
    {"diode power", TResultId::P_diode},                 {"switch RMS current", TResultId::I_switch_rms},
};

// The rows of OperatingPointsTable, in this order; each result is read by IndexOf from a case's
// outcome.results.
constexpr TResultId kOperatingPointResults[] = {
    TResultId::f_sw,         TResultId::duty,        TResultId::I_led_pp,    TResultId::I_sense_peak,
    TResultId::I_led_real,   TResultId::efficiency,  TResultId::I_rms,       TResultId::I_switch_rms,
    TResultId::I_diode_avg,  TResultId::P_sense,     TResultId::P_switch,    TResultId::P_diode,
    TResultId::P_inductor,
};

std::string Unit(TResultId r) { return std::string(DisplayUnit(r)); }

// Only exactly one is singular: Points(1) gives "1 point" and Points(0) gives "0 points".
std::string Points(std::uint64_t n) { return std::to_string(n) + (n == 1 ? " point" : " points"); }

}  // namespace

// One row per quantity in kQuantities order. A range that is not varied shows its low value under
// "from" and "(fixed)" under "to".
TReportTable RangesTable(const TAnalysis& analysis, const TNumberFormat& format) {
    TReportTable t{"Ranges", {"quantity", "from", "to"}, {}, {}};
    for (TQuantity q : kQuantities) {
        const TRange& range = analysis.ranges[IndexOf(q)];
        const std::string unit(DisplayUnit(q));
        t.rows.push_back({std::string(DisplayName(q)), ValueText(range.low, unit, format),
                          range.Varied() ? ValueText(range.high, unit, format) : "(fixed)"});
    }
    return t;
}

// Said only where it is not the design formulas' ideal model.
std::string ModelText(const TAnalysisSettings& settings, const TNumberFormat& format) {
    // With no comparator delay set, the ideal model applies and nothing is added.
    if (!settings.delayNs) return {};
    // Starts with a space because it is appended directly after GridText's closing full stop.
    return " Each operating point is the real circuit with a comparator delay of " + SettingText(*settings.delayNs, format) +
           " ns: f_sw, T_sw, duty, the ripple, the peak current and the LED current (as the average inductor "
           "current) come from the closed-form prediction of its steady state, with the switch and sense drops at "
           "the actual current.";
}

// With gridSize 5 and 125 points, this begins "Grid: 5 values per varied quantity, 125 points (".
// The DCR and accuracy settings take the fixed units Ω and %.
std::string GridText(const TAnalysis& analysis, const TAnalysisSettings& settings, const TNumberFormat& format) {
    return "Grid: " + std::to_string(analysis.gridSize) + " values per varied quantity, " + Points(analysis.points) +
           " (" + OperatingText(analysis) + "); inductor DCR " + SettingText(settings.dcr, format) +
           " \u03a9; current accuracy \u00b1" + SettingText(settings.currentAccuracy, format) +
           " %. A point operates where V_in gives the converter its headroom (V_led + V_sense_high + V_switch + "
           "0.5 V); the results are taken over the operating points, the checks over all." + ModelText(settings, format);
}

TReportTable WorstCaseTable(const TAnalysis& analysis, const TNumberFormat& format) {
    TReportTable t{"Worst case", {"result", "nominal", "minimum", "maximum", "minimum at", "maximum at"}, {}, {}};
    // One placeholder serves every empty cell. When no point operates, each minimum and maximum is
    // missing for that reason. Otherwise a missing value is reported as having no finite value.
    const std::string none = analysis.operatingPoints == 0 ? "no point operates" : "none finite";
    for (TResultId r : kResultIds) {
        const TResultSummary& result = analysis.results[IndexOf(r)];
        const std::string unit = Unit(r);
        auto value = [&](const std::optional<TValueAt>& v) { return v ? ValueText(v->value, unit, format) : none; };
        // A missing value leaves its location cell empty. An empty PointText for a present value
        // is shown as the nominal design.
        auto at = [&](const std::optional<TValueAt>& v) {
            if (!v) return std::string();
            const std::string text = PointText(v->at, analysis, format);
            return text.empty() ? std::string("the nominal design") : text;
        };
        // The nominal value is shown even when no point operates.
        t.rows.push_back({std::string(DisplayName(r)), ValueText(result.nominal, unit, format), value(result.min),
                          value(result.max), at(result.min), at(result.max)});
    }
    return t;
}

TReportTable ChecksTable(const TDesignAnalysis& run, const TNumberFormat& format) {
    const TAnalysis& a = run.worstCase;
    TReportTable t{"Checks", {"check", "failing points", "first failing point"}, {}, {}};
    for (TCheck c : kChecks) {
        // A check fails when at least one point failed it, and the same flag sets the row's
        // highlight.
        const bool fails = a.checks[IndexOf(c)].count > 0;
        // CheckSentence is called only for failing checks. Passing rows get a fixed text instead.
        t.rows.push_back({CheckWords(c, run.nominal, run.settings.currentAccuracy, format), FailureCountText(c, a),
                          fails ? CheckSentence(c, a, run.nominal, run.settings, format) : "passes everywhere"});
        t.highlighted.push_back(fails);
    }
    return t;
}

TReportTable StressTable(const TAnalysis& analysis, const TNumberFormat& format) {
    TReportTable t{"Part stresses", {"stress", "rate for at least", "result", "reached at"}, {}, {}};
    for (const TStress& stress : kStresses) {
        // The rating is the result's maximum. When it is missing, the value cell reads "no
        // operating point" and the location stays empty.
        const std::optional<TValueAt>& max = analysis.results[IndexOf(stress.result)].max;
        std::string at = max ? PointText(max->at, analysis, format) : "";
        // Matches WorstCaseTable, which names an empty point text the nominal design.
        if (max && at.empty()) at = "the nominal design";
        t.rows.push_back({stress.name,
                          max ? ValueText(max->value, Unit(stress.result), format) : "no operating point",
                          std::string(DisplayName(stress.result)), at});
    }
    return t;
}

TReportTable MonteCarloTable(const TMonteCarlo& mc, const TNumberFormat& format) {
    // The yield is a fraction shown as a percentage: 0.9875 times 100 gives 98.75 before
    // formatting.
    TReportTable t{"Monte Carlo: " + std::to_string(mc.samples) + " samples, seed " + std::to_string(mc.seed) + ", " +
                       std::to_string(mc.operatingSamples) + " operate; yield " +
                       FormatNumber(mc.yield * 100, TMask::Fixed2, format) + " % (no check fails)",
                   {"result", "1st percentile", "median", "99th percentile"},
                   {},
                   {}};
    // mc.percentiles is indexed in step with kPercentileResults, so k pairs each result with its
    // percentiles.
    for (std::size_t k = 0; k < kPercentileResults.size(); ++k) {
        const TResultId r = kPercentileResults[k];
        std::vector<std::string> row{std::string(DisplayName(r))};
        if (const auto& p = mc.percentiles[k]) {
            // The cells go in the column order: 1st percentile, median, 99th.
            for (double v : {p->p1, p->p50, p->p99}) row.push_back(ValueText(v, Unit(r), format));
        } else {
            // Three identical placeholders fill the percentile columns, so the row is as wide as
            // the header.
            row.insert(row.end(), 3, mc.operatingSamples == 0 ? "no sample operates" : "none finite");
        }
        t.rows.push_back(std::move(row));
    }
    return t;
}

TReportTable OperatingPointsTable(const TDesignAnalysis& run, const TNumberFormat& format) {
    TReportTable t{"Operating points", {"result"}, {}, {}};
    // One column per supply case, in run.cases order, after the "result" column.
    for (const TSupplyCase& c : run.cases) {
        // Any case that is neither Minimum nor Maximum is labelled "design".
        const char* which = c.which == TSupplyCase::TWhich::Minimum   ? "minimum"
                            : c.which == TSupplyCase::TWhich::Maximum ? "maximum"
                                                                      : "design";
        t.columns.push_back(std::string("V_in ") + which + " " + FormatNumber(c.V_in, TMask::Fixed2, format) + " V");
    }
    for (TResultId r : kOperatingPointResults) {
        std::vector<std::string> row{std::string(DisplayName(r))};
        // A case that does not operate shows "does not regulate" in every row of its column.
        for (const TSupplyCase& c : run.cases)
            row.push_back(c.operating ? ValueText(c.outcome.results[IndexOf(r)], Unit(r), format) : "does not regulate");
        t.rows.push_back(std::move(row));
    }
    return t;
}

std::string CandidateVerdict(const TCandidate& c) {
    // The checks run in order: a candidate that cannot be entered gets only that verdict, whatever
    // its corrected and flagged flags are.
    if (!c.enterable) return "does not fit the field";
    if (c.corrected && c.flagged) return "corrected, flagged";
    if (c.corrected) return "corrected";
    if (c.flagged) return "flagged";
    return "ok";
}

std::string CandidateName(const TCandidate& c) {
    // The option's field decides the kind. Any field other than r_sense is named as an inductor,
    // so text "47" gives "L 47 µH".
    const bool resistor = kDesignOptions[c.option].field == TEntryField::r_sense;
    return (resistor ? "R_sense " : "L ") + c.text + (resistor ? " \u03a9" : " \u00b5H");
}

bool InTheDesign(const TCandidate& c, const TDesignState& nominal) {
    const TEntryField field = kDesignOptions[c.option].field;
    // Compares the candidate's value for exact equality with the nominal design's member for this
    // field, reached through the member pointer from EntryFieldInfo.
    return c.value == nominal.*EntryFieldInfo(field).quantity;
}

TReportTable PartsTable(const TSuggestion& suggestion, const TDesignState& nominal, double currentAccuracy,
                        const TNumberFormat& format) {
    TReportTable t{"Parts to buy",
                   {"part", "series", "position", "field text", "LED current I_led_real", "peak current I_sense_peak",
                    "switching frequency f_sw", "duty cycle duty", "verdict", "over the ranges", "notes"},
                   {},
                   {}};
    for (const TCandidate& c : suggestion.candidates) {
        std::vector<std::string> row{CandidateName(c) + (InTheDesign(c, nominal) ? " (in the design)" : ""),
                                     JoinedText(c.series, " "), JoinedText(c.positions, ", ")};
        // Candidates without a design get "-" in the five result columns, which keeps the later
        // columns aligned.
        if (c.design) {
            const THeadlessView& v = c.design->View();
            row.insert(row.end(), {v.CurrentEntryText(kDesignOptions[c.option].field),
                                   v.LabelText(TResultLabel::i_led_real), v.LabelText(TResultLabel::i_sense_peak),
                                   v.LabelText(TResultLabel::f_rev3201), v.LabelText(TResultLabel::PWM_duty)});
        } else {
            row.insert(row.end(), 5, "-");
        }
        row.push_back(CandidateVerdict(c));
        row.push_back(c.overRanges ? OverRangesVerdict(c, nominal, currentAccuracy, format) : "-");
        std::vector<std::string> notes;
        for (const TCandidateNote& note : c.notes) notes.push_back(CandidateNoteText(note));
        row.push_back(JoinedText(notes, "; "));
        t.rows.push_back(std::move(row));
        // A row is highlighted whenever its verdict is not "ok", or when the analysis over the
        // ranges found failing points.
        t.highlighted.push_back(c.flagged || c.corrected || !c.enterable ||
                                (c.overRanges && c.overRanges->failingPoints > 0));
    }
    return t;
}

// Uses the same check words and counts as ChecksTable's failing rows, joined as "words: count,
// first" followed by the first failing point.
std::vector<std::string> FailingChecks(const TDesignAnalysis& run, const TNumberFormat& format) {
    std::vector<std::string> out;
    for (TCheck c : kChecks)
        if (run.worstCase.checks[IndexOf(c)].count > 0)
            out.push_back(CheckWords(c, run.nominal, run.settings.currentAccuracy, format) + ": " +
                          FailureCountText(c, run.worstCase) + ", first " +
                          CheckSentence(c, run.worstCase, run.nominal, run.settings, format));
    return out;
}

std::string AnalysisStatusText(const TDesignAnalysis& run, const TNumberFormat& format) {
    const TAnalysis& a = run.worstCase;
    std::vector<std::string> failing;
    for (TCheck c : kChecks)
        if (a.checks[IndexOf(c)].count > 0)
            failing.push_back(CheckWords(c, run.nominal, run.settings.currentAccuracy, format));
    // The text starts with the device profile's name. The count is singular only for exactly one
    // point: "1 grid point, ".
    std::string out = std::string(ProfileOf(run.nominal.device).name) + ", " + std::to_string(a.points) +
                      (a.points == 1 ? " grid point, " : " grid points, ") + OperatingText(a) + ": ";
    // With nothing failing, the sentence ends here. Otherwise the failing checks are listed in
    // kChecks order, separated by semicolons.
    if (failing.empty()) return out + "no check fails.";
    return out + std::to_string(failing.size()) + (failing.size() == 1 ? " check fails (" : " checks fail (") +
           JoinedText(failing, "; ") + ").";
}
