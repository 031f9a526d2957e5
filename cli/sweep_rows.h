#pragma once
// The rows of a sweep, each the design of the design options with the
// varied field set to one value, written as CSV or JSON lines.

#include <ostream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "analysis/sweep_values.h"

// Writes the header (CSV) and one row per value. Large sweeps are shared
// out over the processor's cores; the rows come out in order.
void WriteSweepRows(const TCliOptions& options, std::size_t variedIndex, const std::vector<TSweepValue>& values,
                    std::ostream& out);
