/*
 * Runs the full design analysis in stages: the worst case over the grid, then the supply sweep
 * built from that worst case, then the part suggestions. It stops with nullopt when any stage
 * reports a cancel. SupplyCases adds the nominal design evaluated at the supply range's ends.
 */
#include "analysis/design_analysis.h"

std::vector<TSupplyCase> SupplyCases(const TDesignState& nominal, const TAnalysisSettings& settings) {
    const TPointModel model(nominal, settings);
    const TRange range = AnalysisRanges(nominal, settings)[IndexOf(TQuantity::V_in)];
    using TWhich = TSupplyCase::TWhich;
    std::vector<std::pair<TWhich, double>> supplies{{TWhich::Nominal, nominal.V_in}};
    // Only a varied V_in range gives the minimum and maximum cases; each case is the nominal point
    // with V_in alone replaced.
    if (range.Varied()) supplies = {{TWhich::Minimum, range.low}, {TWhich::Nominal, nominal.V_in}, {TWhich::Maximum, range.high}};
    std::vector<TSupplyCase> cases;
    for (const auto& [which, vin] : supplies) {
        TPoint point = NominalPoint(nominal);
        point[IndexOf(TQuantity::V_in)] = vin;
        const TPointOutcome outcome = model.Evaluate(point);
        cases.push_back({which, vin, outcome, Operates(outcome.failed)});
    }
    return cases;
}

std::optional<TDesignAnalysis> AnalyseDesign(const TDesignState& nominal, const TDesignInput& input,
                                             const TAnalysisSettings& settings, const TAnalysisControl& control,
                                             const TAnalysisExtras& extras) {
    TAnalysisExtras gathered = extras;
    // The per-supply current band is gathered only when BandAtEveryStep is false, whatever the
    // caller's flag said.
    gathered.currentBySupply = !BandAtEveryStep(nominal, settings);
    std::optional<TAnalysis> worstCase = Analyse(nominal, settings, control, gathered);
    if (!worstCase) return std::nullopt;
    std::optional<TSupplySweep> supply = SweepSupply(nominal, settings, *worstCase, kSupplySweepPoints, control);
    if (!supply) return std::nullopt;
    TSuggestion parts = Suggest(input, &settings, control);
    // Suggest returns no optional, so a cancel during it is caught by reading the flag afterwards.
    if (control.cancel && control.cancel->load()) return std::nullopt;
    return TDesignAnalysis{nominal, settings, std::move(*worstCase), std::move(*supply), std::move(parts),
                           SupplyCases(nominal, settings)};
}
