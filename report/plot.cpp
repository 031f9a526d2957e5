/*
 * Builds an axis from low to high, repairing non-finite, reversed or equal ends, with a tick step
 * of 1, 2, 5 or 10 times a power of ten.
 */
#include "report/plot.h"

#include <algorithm>
#include <cmath>

TAxis NiceAxis(std::string title, double low, double high, int ticks) {
    TAxis axis;
    axis.title = std::move(title);
    if (!std::isfinite(low) || !std::isfinite(high)) low = 0, high = 1;
    if (high < low) std::swap(low, high);
    if (high == low) {
        const double pad = low == 0 ? 1 : std::fabs(low) * 0.1;
        low -= pad;
        high += pad;
    }
    // For low 0, high 7 and 6 ticks, raw is 1.4, magnitude 1 and the step is 2. A step of 0.2
    // needs 1 decimal.
    const double raw = (high - low) / std::max(1, ticks - 1);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = magnitude;
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * magnitude;
        if (step >= raw) break;
    }
    axis.low = low;
    axis.high = high;
    axis.tick = step;
    axis.decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
    return axis;
}
