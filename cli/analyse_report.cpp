// The report of `quenlor-cli analyse` for a person.

#include "cli/analyse_output.h"
#include "report/analysis_tables.h"
#include "report/analysis_text.h"
#include "report/text_table.h"

namespace {

std::string DesignLine(const TAnalyseRun& run) {
    const THeadlessView& view = run.entered.View();
    auto entry = [&view](const char* name, TEntryField field, const char* unit) {
        return std::string(name) + " " + view.CurrentEntryText(field) + " " + unit;
    };
    return "Design analysis of " + std::string(ProfileOf(run.nominal.device).name) + ": " +
           entry("V_in", TEntryField::u_in, "V") + ", " + entry("V_led", TEntryField::u_led, "V") + ", " +
           entry("V_f", TEntryField::u_f, "V") + ", " + entry("I_led", TEntryField::i_led, "A") + ", " +
           entry("R_sense", TEntryField::r_sense, "Ohm") + ", " + entry("L", TEntryField::Lin, "\u00b5H") + "\n";
}

std::string Ranges(const TAnalyseRun& run, const TNumberFormat& format) {
    const TAnalysis& a = run.analysis;
    std::string out = "\nRanges (" + std::to_string(a.gridSize) + " values each, " + std::to_string(a.points) +
                      (a.points == 1 ? " point" : " points") + "):\n";
    std::vector<TTableRow> rows;
    std::string fixed;
    for (TQuantity q : kQuantities) {
        const TRange& range = a.ranges[IndexOf(q)];
        const std::string unit(QuantityUnit(q));
        if (!range.Varied()) {
            fixed += (fixed.empty() ? "" : ", ") + std::string(QuantityName(q)) + " " +
                     ValueText(range.low, unit, format);
            continue;
        }
        rows.push_back({std::string(QuantityName(q)),
                        ValueText(range.low, unit, format) + " .. " + ValueText(range.high, unit, format)});
    }
    out += rows.empty() ? "  nothing varied\n" : AlignedTable(rows, "  ");
    if (!fixed.empty()) out += "  fixed: " + fixed + "\n";
    return out;
}

std::string Results(const TAnalyseRun& run, const TNumberFormat& format) {
    const TReportTable table = WorstCaseTable(run.analysis, format);
    std::vector<TTableRow> rows{table.columns};
    rows.insert(rows.end(), table.rows.begin(), table.rows.end());
    return "\nResults over the grid:\n" + AlignedTable(rows, "  ");
}

std::string Checks(const TAnalyseRun& run, const TNumberFormat& format) {
    const TAnalysis& a = run.analysis;
    std::vector<TTableRow> rows;
    for (TCheck c : kChecks) {
        if (a.checks[IndexOf(c)].count == 0) continue;
        rows.push_back({std::string(CheckName(c)), FailureCountText(c, a),
                        CheckSentence(c, a, run.nominal, run.settings, format)});
    }
    if (rows.empty()) return "\nNo check fails at any grid point.\n";
    return "\nChecks that fail:\n" + AlignedTable(rows, "  ");
}

std::string Sensitivity(const TAnalyseRun& run, const TNumberFormat& format) {
    const TAnalysis& a = run.analysis;
    if (a.sensitivity[0].empty()) return {};
    std::string out = "\nSensitivity (each varied quantity alone over its range, largest swing first):\n";
    for (std::size_t k = 0; k < kSensitivityResults.size(); ++k) {
        const std::string unit(ResultUnit(kSensitivityResults[k]));
        out += "  " + std::string(ResultName(kSensitivityResults[k])) + ":\n";
        std::vector<TTableRow> rows;
        for (const TSensitivityRow& row : a.sensitivity[k]) {
            if (!row.min) {
                rows.push_back({std::string(QuantityName(row.quantity)), "none finite"});
                continue;
            }
            rows.push_back({std::string(QuantityName(row.quantity)),
                            ValueText(*row.min, unit, format) + " .. " + ValueText(*row.max, unit, format),
                            "swing " + ValueText(*row.max - *row.min, unit, format)});
        }
        out += AlignedTable(rows, "    ");
    }
    return out;
}

std::string MonteCarlo(const TAnalyseRun& run, const TNumberFormat& format) {
    if (!run.analysis.monteCarlo) return {};
    const TMonteCarlo& mc = *run.analysis.monteCarlo;
    std::string out = "\nMonte Carlo (" + std::to_string(mc.samples) + " samples, seed " + std::to_string(mc.seed) +
                      "): yield " + FormatNumber(mc.yield * 100, TMask::Fixed2, format) + " %\n";
    std::vector<TTableRow> rows{{"result", "p1", "p50", "p99"}};
    for (std::size_t k = 0; k < kPercentileResults.size(); ++k) {
        const std::string unit(ResultUnit(kPercentileResults[k]));
        TTableRow row{std::string(ResultName(kPercentileResults[k]))};
        if (const auto& p = mc.percentiles[k]) {
            for (double v : {p->p1, p->p50, p->p99}) row.push_back(ValueText(v, unit, format));
        } else {
            row.push_back("none finite");
        }
        rows.push_back(std::move(row));
    }
    return out + AlignedTable(rows, "  ");
}

}  // namespace

std::string AnalyseReport(const TAnalyseRun& run) {
    const TNumberFormat& format = run.entered.View().NumberFormat();
    return DesignLine(run) + Ranges(run, format) + Results(run, format) + Checks(run, format) +
           Sensitivity(run, format) + MonteCarlo(run, format) + "\n" + kLossesNote + "\n";
}
