#pragma once
// The rows of a sweep, each the design of the design options with the
// varied field set to one value, written as CSV or JSON lines.

#include <ostream>
#include <string>
#include <vector>

#include "analysis/design_input.h"
#include "analysis/sweep_values.h"

// Writes the header (CSV) and one row per value, or JSON lines. Large
// sweeps are shared out over the processor's cores; the rows come out in
// order. Stops early once out has failed.
void WriteSweepRows(const TDesignInput& design, bool json, std::size_t variedIndex,
                    const std::vector<TSweepValue>& values, std::ostream& out);
