/*
 * Enters the design once, derives target values from its computed state, and gathers E-series
 * sense resistors and inductors around them. Each candidate becomes field text; one that fits is
 * entered through TDesignVariants, which also replays the options after its field. It is then
 * judged by the field's final value, the message lines, and the field and label colours. With
 * settings, each entered design is also analysed over the ranges, keeping only the counts.
 */
#include "analysis/part_suggestions.h"

#include <algorithm>

#include "analysis/analyse.h"
#include "analysis/design_variants.h"
#include "analysis/e_series.h"
#include "design/entry_rules.h"
#include "design/formulas.h"
#include "design/number_text.h"
#include "design/recalculate.h"
#include "analysis/value_text.h"

namespace {

// Indices of the two varied options, looked up once at static initialisation.
const std::size_t kRSenseOption = *DesignOptionByName("rsense");
const std::size_t kLOption = *DesignOptionByName("l");

TSuggestTargets TargetsOf(const TDesignState& state) {
    // f_sw is inversely proportional to L: the inductance for f_max follows
    // from the frequency that L = 1 µH would give.
    TDesignState unit = state;
    // For example, if L = 1 gives 500 and f_max is 250, L_f_max is 2: doubling L halves f_sw.
    unit.L = 1;
    return {state.R_sense_calc, state.L_min, Formula_f_sw(unit) / state.f_max, state.f_max};
}

void AddCandidate(std::vector<TCandidate>& list, std::size_t option, double value, TESeries series,
                  const std::string& position) {
    // A value reached from several series or positions stays one candidate, listing each series
    // and each position once.
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const TCandidate& c) { return c.option == option && c.value == value; });
    if (found == list.end()) {
        list.push_back(TCandidate{option, value, {}, {}, {}, false, std::nullopt, 0, false, false, {}, std::nullopt});
        found = list.end() - 1;
    }
    const std::string name(ESeriesName(series));
    if (std::find(found->series.begin(), found->series.end(), name) == found->series.end())
        found->series.push_back(name);
    if (std::find(found->positions.begin(), found->positions.end(), position) == found->positions.end())
        found->positions.push_back(position);
}

std::vector<TCandidate> CandidatesFor(const TSuggestTargets& t) {
    std::vector<TCandidate> list;
    for (TESeries series : {TESeries::E24, TESeries::E96}) {
        const auto n = ESeriesNeighbours(series, t.R_sense_calc);
        if (!n) continue;
        // Equal neighbours mean R_sense_calc is itself a series value: one candidate labelled at,
        // not two.
        if (n->below == n->above) {
            AddCandidate(list, kRSenseOption, n->below, series, "at R_sense_calc");
            continue;
        }
        AddCandidate(list, kRSenseOption, n->below, series, "below R_sense_calc");
        AddCandidate(list, kRSenseOption, n->above, series, "above R_sense_calc");
    }
    // Inductors only round up, to the next series value at or above each target.
    for (TESeries series : {TESeries::E6, TESeries::E12}) {
        if (const auto n = ESeriesNeighbours(series, t.L_min))
            AddCandidate(list, kLOption, n->above, series, "at or above L_min");
        if (const auto n = ESeriesNeighbours(series, t.L_f_max))
            AddCandidate(list, kLOption, n->above, series, "at or above L for f_max");
    }
    // Orders by option index, then by rising value; AddCandidate has already merged equal values,
    // so each pair appears once.
    std::stable_sort(list.begin(), list.end(), [](const TCandidate& a, const TCandidate& b) {
        return a.option != b.option ? a.option < b.option : a.value < b.value;
    });
    return list;
}

// What the program would correct or flag in the design with the candidate.
void Judge(TCandidate& c) {
    const TDesignState& state = c.design->State();
    const THeadlessView& view = c.design->View();
    const TEntryField field = kDesignOptions[c.option].field;
    // Reads the option's quantity from the final state through the field's member pointer.
    const double final = state.*EntryFieldInfo(field).quantity;
    using TKind = TCandidateNote::TKind;
    // Exact comparison: any change made by the entry rules marks the candidate corrected and notes
    // the field's final text.
    if (final != c.value) {
        c.corrected = true;
        c.notes.push_back({TKind::EndsAs, field, {}, {}, view.CurrentEntryText(field)});
    }
    for (const std::string& line : view.Messages()) {
        // The closing line is skipped, so only other lines flag the candidate.
        if (line == kClosingLine) continue;
        c.flagged = true;
        c.notes.push_back({TKind::Message, {}, {}, {}, line});
    }
    for (TEntryField f : kEntryFields) {
        // clInfoBk is taken as a field's normal colour; any other colour is noted with its field.
        if (view.EntryColour(f) == TColour::clInfoBk) continue;
        c.flagged = true;
        c.notes.push_back({TKind::FieldColour, f, {}, view.EntryColour(f), {}});
    }
    // Each of the two labels has its own normal colour; any other colour flags the candidate.
    for (auto [label, normal] : {std::pair{TResultLabel::L_calc, TColour::clYellow},
                                 std::pair{TResultLabel::f_rev3201, TColour::clLime}}) {
        if (view.LabelColour(label) == normal) continue;
        c.flagged = true;
        c.notes.push_back({TKind::LabelColour, {}, label, view.LabelColour(label), {}});
    }
}

std::optional<TOverRanges> OverRanges(const TDesignState& design, const TAnalysisSettings& settings,
                                      const TAnalysisControl& control) {
    TAnalysisExtras extras;
    // Only the grid counts are kept, so sensitivity and Monte Carlo are switched off.
    extras.sensitivityAndMonteCarlo = false;
    const std::optional<TAnalysis> a = Analyse(design, settings, control, extras);
    // A cancelled analysis leaves the candidate's overRanges empty.
    if (!a) return std::nullopt;
    TOverRanges out{a->points, a->operatingPoints, a->failingDesignPoints, {}};
    for (TCheck check : kChecks) out.checks[IndexOf(check)] = a->checks[IndexOf(check)].count;
    return out;
}

}  // namespace

TSuggestion Suggest(const TDesignInput& input, const TAnalysisSettings* settings, const TAnalysisControl& control) {
    TSuggestion s{EnterDesign(input), {}, {}};
    s.targets = TargetsOf(ComputedState(input, s.design));
    s.candidates = CandidatesFor(s.targets);

    for (TCandidate& c : s.candidates) {
        const TEntryField field = kDesignOptions[c.option].field;
        const std::size_t maxLength = EntryFieldInfo(field).maxLength;
        // The text uses the input's decimal separator and is measured against the field's
        // maxLength; fits says whether it stays within it.
        TValueText text = EntryTextForValue(c.value, input.format.decimalSeparator, maxLength);
        c.text = std::move(text.text);
        c.enterable = text.fits;
        // Too long to paste: the candidate keeps only a TooLong note and is neither entered nor
        // analysed.
        if (!c.enterable) {
            c.notes.push_back({TCandidateNote::TKind::TooLong, field, {}, {}, c.text, maxLength});
            continue;
        }
        // Each candidate builds its own variants, so the options before its field run again for
        // it.
        TDesignVariants variants(input, c.option);
        c.design.emplace(variants.Vary(c.text));
        c.committed = variants.Committed();
        Judge(c);
        if (settings) c.overRanges = OverRanges(c.design->State(), *settings, control);
    }
    return s;
}
