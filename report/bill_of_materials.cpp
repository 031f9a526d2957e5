/*
 * Builds the bill-of-materials table with one row each for the sense resistor, inductor, Schottky
 * diode, LED string and driver. Each row gives value, tolerance, E-series membership, the rating
 * to buy and the margin behind it. A rating is the worst-case maximum from the analysis times a
 * TRatingMargins factor. CommonRating rounds the resistor power and diode voltage up to a listed
 * common rating. Where the analysis holds no maximum for a result, that rating reads "no operating
 * point to rate for". MarginsProblem and ValidMargin let callers refuse factors below 1 before the
 * table is built.
 */
#include "report/bill_of_materials.h"

#include <cmath>

#include "analysis/e_series.h"
#include "report/display_names.h"
#include "report/number_texts.h"
#include "report/text_table.h"

namespace {

// Returns the maximum of a result over the analysed points, or nullopt when no point produced one;
// every point-based rating below is guarded on it.
std::optional<double> Worst(const TAnalysis& a, TResultId r) {
    const std::optional<TValueAt>& max = a.results[IndexOf(r)].max;
    if (!max) return std::nullopt;
    return max->value;
}

// Lists each given series that holds the value, for example "E24, E96", or says it is not a
// standard value.
std::string Series(double value, std::initializer_list<TESeries> series) {
    std::vector<std::string> names;
    for (TESeries s : series)
        if (InESeries(s, value)) names.emplace_back(ESeriesName(s));
    return names.empty() ? "not a standard value" : JoinedText(names, ", ");
}

std::string Tolerance(double percent, const TNumberFormat& format) {
    return "\u00b1" + SettingText(percent, format) + " %";
}

// Prefix for a margin text: factor 2 gives "2 × ", followed by what it multiplies.
std::string Factor(double factor, const TNumberFormat& format) { return SettingText(factor, format) + " \u00d7 "; }

}  // namespace

// Checks the four margins in a fixed order and reports only the first invalid one.
std::optional<std::string> MarginsProblem(const TRatingMargins& m) {
    const std::pair<double, const char*> margins[] = {{m.resistorPower, "the sense resistor power margin"},
                                                      {m.saturationCurrent, "the saturation current margin"},
                                                      {m.diodeVoltage, "the diode voltage margin"},
                                                      {m.diodeCurrent, "the diode current margin"}};
    for (const auto& [factor, name] : margins)
        if (!ValidMargin(factor)) return std::string(name) + kMarginRule;
    return std::nullopt;
}

// NaN already fails factor >= 1; the isfinite test also rejects infinity.
bool ValidMargin(double factor) { return factor >= 1 && std::isfinite(factor); }

double CommonRating(double need, std::span<const double> ratings) {
    for (double rating : ratings)
        if (rating >= need) return rating;
    if (!std::isfinite(need) || need <= 0) return need;
    const double scale = std::pow(10.0, std::floor(std::log10(need)) - 2);
    return std::ceil(need / scale) * scale;
}

TReportTable BillOfMaterials(const TDesignAnalysis& run, const TRatingMargins& m, const TNumberFormat& format) {
    const TAnalysis& a = run.worstCase;
    const TDesignState& s = run.nominal;
    const TAnalysisSettings& settings = run.settings;
    TReportTable t{"Bill of materials", {"part", "value", "tolerance", "series", "rating to buy", "margin"}, {}, {}};
    const std::string none = "no operating point to rate for";

    // The sense resistor's power.
    std::string resistorRating = none, resistorMargin;
    // The need is the margin times the worst P_sense: 2 × 0.18 W = 0.36 W buys a 0.5 W resistor.
    if (const auto p = Worst(a, TResultId::P_sense)) {
        const double need = m.resistorPower * *p;
        resistorRating = "power \u2265 " + SettingText(CommonRating(need, kResistorPowerRatings), format) + " W";
        resistorMargin = Factor(m.resistorPower, format) + "the worst P_sense " + ValueText(*p, "W", format);
    }
    t.rows.push_back({"sense resistor R_sense", FormatNumber(s.R_sense, TMask::Fixed3, format) + " \u03a9",
                      Tolerance(settings.rsenseTolerance, format), Series(s.R_sense, {TESeries::E24, TESeries::E96}),
                      resistorRating, resistorMargin});

    // The inductor's saturation and RMS currents.
    std::string inductorRating = none, inductorMargin;
    // The rating needs both values. Only the saturation current gets a margin; the RMS current is
    // quoted as the worst case alone.
    const auto peak = Worst(a, TResultId::I_sense_peak), rms = Worst(a, TResultId::I_rms);
    if (peak && rms) {
        inductorRating = "saturation current \u2265 " + ValueText(m.saturationCurrent * *peak, "A", format) +
                         ", RMS current \u2265 " + ValueText(*rms, "A", format);
        inductorMargin = Factor(m.saturationCurrent, format) + "the worst peak current " + ValueText(*peak, "A", format) +
                         "; the worst I_rms";
    }
    t.rows.push_back({"inductor L", FormatNumber(s.L, TMask::Fixed3, format) + " \u00b5H",
                      Tolerance(settings.inductanceTolerance, format), Series(s.L, {TESeries::E6, TESeries::E12}),
                      inductorRating + (settings.dcr > 0 ? ", DCR \u2264 " + SettingText(settings.dcr, format) + " \u03a9"
                                                         : std::string()),
                      inductorMargin});

    // A Schottky diode for the highest supply and the worst average current.
    const double vinHigh = a.ranges[IndexOf(TQuantity::V_in)].high;
    std::string diodeRating = "reverse voltage \u2265 " +
                              SettingText(CommonRating(m.diodeVoltage * vinHigh, kDiodeVoltageRatings), format) + " V";
    std::string diodeMargin = Factor(m.diodeVoltage, format) + "the highest V_in " + ValueText(vinHigh, "V", format);
    // The forward-current rating and its margin are added only when the analysis holds a worst
    // I_diode_avg.
    if (const auto avg = Worst(a, TResultId::I_diode_avg)) {
        diodeRating += ", average forward current \u2265 " + ValueText(m.diodeCurrent * *avg, "A", format);
        diodeMargin += "; " + Factor(m.diodeCurrent, format) + "the worst I_diode_avg " + ValueText(*avg, "A", format);
    }
    t.rows.push_back({"Schottky diode", "forward voltage " + FormatNumber(s.V_f, TMask::Fixed2, format) + " V", "", "",
                      diodeRating, diodeMargin});

    // The LED string has no margin factor; it must carry the worst peak current as it is.
    t.rows.push_back({"LED string", FormatNumber(s.V_led, TMask::Fixed2, format) + " V at " +
                                        FormatNumber(s.I_led, TMask::Fixed3, format) + " A",
                      "", "", peak ? "peak current \u2265 " + ValueText(*peak, "A", format) : none,
                      peak ? "the worst peak current" : ""});
    t.rows.push_back({"LED driver", std::string(ProfileOf(s.device).name), "", "", "", ""});
    return t;
}
