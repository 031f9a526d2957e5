#pragma once
// The design report and the design summary as documents, one model for
// every rendering: the text and Markdown of `quenlor-cli analyse`, the
// window's PDF and the summary it copies.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "analysis/design_analysis.h"
#include "design/headless_view.h"
#include "report/bill_of_materials.h"
#include "report/report.h"

// The design as the main window shows it.
struct TDesignSnapshot {
    std::string device;                                        // "REV3201"
    std::array<std::string, kEntryFieldCount> entryTexts;      // by TEntryField
    std::array<std::string, kResultLabelCount> labelTexts;     // by TResultLabel
    std::vector<std::string> messages;                         // the message window's lines
};

TDesignSnapshot SnapshotOf(const THeadlessView& view, std::int32_t device);

// The lines of the last pass that report a correction or a finding: all
// but the closing prompt, which is guidance.
std::vector<std::string> Findings(const TDesignSnapshot& design);

struct TReportRequest {
    TDesignSnapshot design;
    std::shared_ptr<const TDesignAnalysis> analysis;  // null: the design alone
    std::string title;                                // the designer's, may be empty
    std::string date;                                 // ISO 8601
    std::string program;                              // "quenlor-cli 1.0.6"
    std::string command;                              // recomputes the analysis; empty: left out
    TRatingMargins margins;
    TNumberFormat format;
};

// "LED driver design report": the title block, the corrections where the
// pass made any, the circuit, the design, and with an analysis the
// operating points, the bill of materials, the worst case, the waveform and
// the command that recomputes it.
TReport DesignReport(const TReportRequest& request);

// "LED driver design summary": the title block, the corrections, the
// design, and with an analysis the checks that fail.
TReport DesignSummary(const TReportRequest& request);
