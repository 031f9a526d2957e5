#pragma once
// The tornado: for a few results, each varied quantity swept alone over
// its grid values with the others at their nominal design values, ordered
// by the swing it causes, largest first. Only points that operate count.

#include <array>
#include <optional>
#include <vector>

#include "analysis/grid.h"
#include "analysis/point_model.h"
#include "analysis/work_split.h"
#include "analysis/quantities.h"

inline constexpr std::array<TResultId, 3> kSensitivityResults{TResultId::I_led_real, TResultId::f_sw,
                                                              TResultId::efficiency};

struct TSensitivityRow {
    TQuantity quantity;
    // Over the finite values at operating points; nullopt where there is none.
    std::optional<double> min, max;
};

// By kSensitivityResults; each list holds the varied quantities ordered by
// swing (max − min in double), largest first, equal swings in quantity
// order, rows without a finite value last.
using TSensitivity = std::array<std::vector<TSensitivityRow>, kSensitivityResults.size()>;

// Each varied quantity of the grid in turn; nullopt when progress reports
// the run cancelled.
std::optional<TSensitivity> Sensitivity(const TPointModel& model, const TPoint& nominal, const TGrid& grid,
                                        TProgress& progress);
