#pragma once
// The design summary and the design report as documents: what the window
// shows of the design (device, the six inputs as shown, the ten results,
// the messages of the last pass), and, where the design analysis has run,
// its plots, worst case, checks, sensitivity, part stresses and parts.

#include <array>
#include <string>
#include <vector>

#include "analysis/design_analysis.h"
#include "design/headless_view.h"
#include "report/report.h"

// The design as the main window shows it.
struct TDesignSnapshot {
    std::string device;                                        // "REV3201"
    std::array<std::string, kEntryFieldCount> entryTexts;      // by TEntryField
    std::array<std::string, kResultLabelCount> labelTexts;     // by TResultLabel
    std::vector<std::string> messages;                         // the message window's lines
};

TDesignSnapshot SnapshotOf(const THeadlessView& view, std::int32_t device);

// The plot in words: its range, extremes and where a limit is crossed.
std::string PlotWords(TPlotId plot, const TDesignAnalysis& run, const TNumberFormat& format);

// "RIV320o Quenlor design summary": the design and the messages.
TReport DesignSummary(const TDesignSnapshot& design);

// "RIV320o Quenlor design report": the circuit, the design and the
// messages, then the analysis where one is given.
TReport DesignReport(const TDesignSnapshot& design, const TDesignAnalysis* analysis, const TNumberFormat& format);
