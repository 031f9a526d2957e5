#pragma once
// The settings the window's design analysis starts from: the device's whole
// supply range for V_in, R_sense ±1 %, L ±20 %, no spread of V_led, V_f or
// the thresholds, grid 5, no DCR, current accuracy ±5 %.

#include "analysis/analysis_settings.h"

TAnalysisSettings WindowAnalysisDefaults(const TDesignState& nominal);
