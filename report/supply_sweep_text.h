#pragma once
// The plots of the design analysis in words, for a screen reader and the
// reports: the range, the extremes and where a limit is crossed.

#include <string>

#include "design/number_text.h"
#include "analysis/supply_sweep.h"
#include "analysis/worst_case.h"

std::string FrequencyPlotText(const TSupplySweep& sweep, const TNumberFormat& format);
std::string DutyPlotText(const TSupplySweep& sweep, const TNumberFormat& format);
std::string EfficiencyPlotText(const TSupplySweep& sweep, const TNumberFormat& format);
std::string LedCurrentPlotText(const TSupplySweep& sweep, const TNumberFormat& format);

// The tornado of result k of kSensitivityResults: each varied quantity's
// range of the result, largest swing first.
std::string TornadoText(const TAnalysis& analysis, std::size_t k, const TNumberFormat& format);
