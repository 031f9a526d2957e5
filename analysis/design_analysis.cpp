#include "analysis/design_analysis.h"

std::optional<TDesignAnalysis> AnalyseDesign(const TDesignState& nominal, const TDesignInput& input,
                                             const TAnalysisSettings& settings, const TAnalysisControl& control) {
    std::optional<TAnalysis> worstCase = Analyse(nominal, settings, control);
    if (!worstCase) return std::nullopt;
    std::optional<TSupplySweep> supply = SweepSupply(nominal, settings, kSupplySweepPoints, control);
    if (!supply) return std::nullopt;
    if (control.cancel && control.cancel->load()) return std::nullopt;
    return TDesignAnalysis{nominal, settings, std::move(*worstCase), std::move(*supply), Suggest(input)};
}
