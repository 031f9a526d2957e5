/*
 * Builds the analysis window's starting settings; only the V_in range depends on the design, taken
 * from its device's profile.
 */
#include "ui/analysis_defaults.h"

TAnalysisSettings WindowAnalysisDefaults(const TDesignState& nominal) {
    const TDeviceProfile& device = ProfileOf(nominal.device);
    TAnalysisSettings settings;
    settings.vinRange = TRange{device.V_in_min, device.V_in_max};
    settings.rsenseTolerance = 1;
    settings.inductanceTolerance = 20;
    settings.gridSize = 5;
    settings.dcr = 0;
    settings.currentAccuracy = 5;
    return settings;
}
