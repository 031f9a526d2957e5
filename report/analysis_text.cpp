/*
 * Turns an analysis into sentences for a person: a point by its varied quantities, a failing check
 * at its first failing point, counts of failing and operating points, settings problems, notes on
 * an entered part and a part's verdict over the ranges. Every number goes through the caller's
 * TNumberFormat, so separators follow the user's settings. CheckSentence builds on PointText and
 * leaves out the quantity whose value the sentence already names. OverRangesVerdict builds on
 * CheckWords, one phrase for each design check that failed. Each function only reads its inputs
 * and returns a new string.
 */
#include "report/analysis_text.h"

#include <cmath>

#include "design/frequency_limits.h"
#include "design/result_texts.h"
#include "report/display_names.h"
#include "report/number_texts.h"
#include "report/text_table.h"

// Defined at namespace scope, outside the unnamed namespace, so the header's extern declaration
// links to it; the design report prints it under the bill of materials.
const char* const kLossesNote =
    "Losses are conduction losses only (sense resistor, switch, diode, inductor winding) with an ideal triangular "
    "inductor current; switching, gate-drive and core losses are not modelled.";

namespace {

// results is indexed by IndexOf of the TResultId, so this reads one result of one point's outcome.
double Result(const TPointOutcome& outcome, TResultId r) { return outcome.results[IndexOf(r)]; }

std::string Frequency(double f_sw, const TNumberFormat& format) {
    // Formats f_sw the way the f_rev3201 result label formats it, so a sentence quotes the
    // frequency in the same form as the design results.
    return ResultText(TResultLabel::f_rev3201, f_sw, format);
}

// Singular only for exactly 1: Points(1) gives "1 point", Points(0) "0 points", Points(125) "125
// points".
std::string Points(std::uint64_t n) { return std::to_string(n) + (n == 1 ? " point" : " points"); }

}  // namespace

// Names only the varied quantities, in kQuantities order, joined by ", ". A fixed quantity is the
// same at every point, so naming it would say nothing. The result is empty when nothing is varied,
// or when the only varied quantity is except. Callers supply their own wording for that case.
std::string PointText(const TPoint& point, const TAnalysis& analysis, const TNumberFormat& format, int except) {
    std::string out;
    for (TQuantity q : kQuantities) {
        if (!analysis.ranges[IndexOf(q)].Varied() || IndexOf(q) == except) continue;
        if (!out.empty()) out += ", ";
        out += std::string(Symbol(q)) + " ";
        const double value = point[IndexOf(q)];
        // Only these three voltages are shown by value with two decimals. Every other quantity,
        // the sense thresholds included, is shown by its offset from the nominal point.
        if (q == TQuantity::V_in || q == TQuantity::V_led || q == TQuantity::V_f)
            out += FormatNumber(value, TMask::Fixed2, format) + " V";
        else
            out += OffsetText(value, analysis.nominalPoint[IndexOf(q)], format);
    }
    return out;
}

// atFirst and first are dereferenced without a test, so this is called only for a check whose
// summary holds a failing point. Limits come from the profile of the nominal design's device, not
// from the point.
std::string CheckSentence(TCheck check, const TAnalysis& analysis, const TDesignState& nominal,
                          const TAnalysisSettings& settings, const TNumberFormat& format) {
    const TCheckSummary& summary = analysis.checks[IndexOf(check)];
    const TPointOutcome& at = *summary.atFirst;
    const TPoint& point = *summary.first;
    const TDeviceProfile& device = ProfileOf(nominal.device);
    // Where, without repeating a value the sentence names already.
    auto where = [&](int except) {
        const std::string text = PointText(point, analysis, format, except);
        return text.empty() ? std::string() : " at " + text;
    };
    const int vinIndex = IndexOf(TQuantity::V_in);
    const std::string vin = FormatNumber(point[vinIndex], TMask::Fixed2, format) + " V";
    const double f_sw = Result(at, TResultId::f_sw);
    // Uses PointText without except. It is empty only when no quantity is varied, and then this
    // suffix locates the failure. If V_in is the only varied quantity, neither suffix appears and
    // the opening V_in value alone locates the point.
    const std::string nominalWhere = PointText(point, analysis, format).empty() ? " at the nominal design" : "";
    switch (check) {
        case TCheck::vin_below_min:
            return "V_in is " + vin + where(vinIndex) + nominalWhere + ": below the " + LimitText(device.V_in_min, format) +
                   " V minimum of " + device.name;
        case TCheck::vin_above_max:
            return "V_in is " + vin + where(vinIndex) + nominalWhere + ": above the " + LimitText(device.V_in_max, format) +
                   " V maximum of " + device.name;
        case TCheck::headroom: {
            // Headroom depends on the point. The sentence works on a copy of the nominal design
            // carrying this point's V_led and V_sense_high, so HeadroomSupply gives the supply
            // this point needed.
            TDesignState s = nominal;
            s.V_led = point[IndexOf(TQuantity::V_led)];
            s.V_sense_high = point[IndexOf(TQuantity::V_sense_high)];
            return "V_in is " + vin + where(vinIndex) + nominalWhere + ": below V_led + V_sense_high + V_switch + 0.5 V = " +
                   FormatNumber(double(HeadroomSupply(s)), TMask::Fixed2, format) + " V, so the converter does not regulate";
        }
        case TCheck::f_above_max:
            return "f_sw reaches " + Frequency(f_sw, format) + where(kNoQuantity) + nominalWhere + ": above the " +
                   LimitText(device.f_max / 1000, format) + " MHz maximum of " + device.name;
        case TCheck::f_above_test_limit:
            return "f_sw reaches " + Frequency(f_sw, format) + where(kNoQuantity) + nominalWhere + ": above the " +
                   LimitText(FrequencyTestLimit(nominal.device) / 1000, format) + " MHz test limit";
        case TCheck::f_below_20k:
            return "f_sw falls to " + Frequency(f_sw, format) + where(kNoQuantity) + nominalWhere + ": below " +
                   LimitText(kAudibleFrequency, format) + " kHz, audible";
        case TCheck::f_below_15k:
            return "f_sw falls to " + Frequency(f_sw, format) + where(kNoQuantity) + nominalWhere + ": below the " +
                   LimitText(kLowestFrequency, format) + " kHz test limit";
        case TCheck::current_accuracy:
            return "I_led_real is " + ValueText(Result(at, TResultId::I_led_real), "A", format) + where(kNoQuantity) +
                   nominalWhere + ": more than \u00b1" + SettingText(settings.currentAccuracy, format) + " % from I_led " +
                   FormatNumber(nominal.I_led, TMask::Fixed3, format) + " A";
        // This check has no value or limit to quote, only the place where it failed.
        case TCheck::not_finite: return "a result is not a finite number" + where(kNoQuantity) + nominalWhere;
    }
    // Reached only for a value outside the listed checks, and then the sentence is empty.
    return {};
}

std::string FailureCountText(TCheck check, const TAnalysis& analysis) {
    // count is the number of failing points: count 12 over 125 points gives "12 of 125 points".
    return std::to_string(analysis.checks[IndexOf(check)].count) + " of " + Points(analysis.points);
}

std::string OperatingText(const TAnalysis& analysis) {
    // There are three forms. A single operating point gives "the point operates". Several that all
    // operate give "all 125 points operate". Otherwise the verb agrees with the count: 1 gives "1
    // of 125 points operates", 118 gives "118 of 125 points operate".
    if (analysis.operatingPoints == analysis.points)
        return analysis.points == 1 ? "the point operates" : "all " + Points(analysis.points) + " operate";
    return std::to_string(analysis.operatingPoints) + " of " + Points(analysis.points) +
           (analysis.operatingPoints == 1 ? " operates" : " operate");
}

std::string SettingsProblemText(const TSettingsProblem& p, const TNumberFormat& format) {
    using TKind = TSettingsProblem::TKind;
    // A problem on V_sense_high is named "V_sense". Every other quantity goes by its symbol.
    const std::string name =
        p.quantity == TQuantity::V_sense_high ? std::string("V_sense") : std::string(Symbol(p.quantity));
    switch (p.kind) {
        case TKind::RangeBelowZero: return "the " + name + " range must lie at or above 0 V";
        case TKind::RangeReversed: return "the " + name + " range ends below its start";
        case TKind::ToleranceOutOfRange:
            return "the " + name + " tolerance must be at least 0 % and below 100 %, not " +
                   WithoutTrailingZeros(std::isfinite(p.value) ? SignificantText(p.value, format) : "nan", format) + " %";
        case TKind::GridTooSmall: return "the grid needs at least 2 values per quantity";
        case TKind::TooManyPoints: return "the grid would have more than 10,000,000 points";
        case TKind::TooManySamples: return "at most 10,000,000 Monte Carlo samples";
        case TKind::DcrInvalid: return "the DCR must be a resistance of 0 \u03a9 or more";
        case TKind::AccuracyInvalid: return "the current accuracy must be 0 % or more";
        case TKind::DelayInvalid: return "the comparator delay must be from 0 to 10,000 ns";
    }
    // Reached only for a kind outside the listed cases, and then the text is empty.
    return {};
}

std::string CandidateNoteText(const TCandidateNote& note) {
    using TKind = TCandidateNote::TKind;
    switch (note.kind) {
        case TKind::EndsAs:
            return std::string(DisplayName(note.field)) + " ends as " + note.text + " " +
                   std::string(DisplayUnit(note.field));
        // The entered message is shown in typographic quotes, as the window's own words.
        case TKind::Message: return "\u201c" + note.text + "\u201d";
        case TKind::FieldColour:
            return std::string(DisplayName(note.field)) + " " + std::string(ColourMeaning(note.colour));
        case TKind::LabelColour:
            return std::string(DisplayName(note.label)) + " " + std::string(ColourMeaning(note.colour));
        case TKind::TooLong:
            // With maxLength 6 this gives "needs more than the 6 characters that the field of ...
            // takes".
            return "needs more than the " + std::to_string(note.maxLength) + " characters that the field of " +
                   std::string(DisplayName(note.field)) + " takes";
    }
    return {};
}

std::string OverRangesVerdict(const TCandidate& c, const TDesignState& nominal, double currentAccuracy,
                              const TNumberFormat& format) {
    // Empty when the candidate was not analysed over the ranges, so callers can leave the verdict
    // out.
    if (!c.overRanges) return {};
    const TOverRanges& o = *c.overRanges;
    if (o.failingPoints == 0) return "ok over the ranges";
    std::vector<std::string> failing;
    // Names only checks in kDesignChecks that failed at one point or more, in kChecks order.
    // Failing checks outside kDesignChecks go unnamed.
    for (TCheck check : kChecks)
        if ((CheckBit(check) & kDesignChecks) && o.checks[IndexOf(check)] > 0)
            failing.push_back(CheckWords(check, nominal, currentAccuracy, format));
    return "fails at " + std::to_string(o.failingPoints) + " of " + Points(o.points) + ": " + JoinedText(failing, ", ");
}
