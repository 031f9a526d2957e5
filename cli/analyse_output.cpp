/*
 * Turns a finished analysis into text for programs. AnalyseJson writes one JSON object holding the
 * design as entered, the ranges, the grid and point counts, each result's nominal value and
 * extremes, the check failure counts, the sensitivity rows and the Monte Carlo figures.
 * AnalyseCsvHeader and AppendAnalyseCsvRow write one CSV line per grid point. The anonymous
 * helpers give a point and an absent value one shape each, so a missing figure becomes JSON null
 * and its key is still written. The header names its columns from kQuantities, kResultIds and
 * kChecks, and each row must keep that column order.
 */
#include "cli/analyse_output.h"

#include "cli/csv_writer.h"
#include "cli/json_writer.h"
#include "cli/record_output.h"
#include "report/text_table.h"

namespace {

// A point becomes an object keyed by each quantity's name, with the value read at that quantity's
// index in the point.
void PointJson(TJsonWriter& json, const TPoint& point) {
    json.BeginObject();
    for (TQuantity q : kQuantities) json.Key(QuantityName(q)).Number(point[IndexOf(q)]);
    json.EndObject();
}

// An absent value is written as null, so the key before it stays in the output.
void OptionalNumber(TJsonWriter& json, const std::optional<double>& value) {
    if (value) json.Number(*value);
    else json.Null();
}

// Always writes two keys, name and name + "_at"; when no extreme was found both are null, e.g.
// "min": null, "min_at": null.
void ExtremeJson(TJsonWriter& json, std::string_view name, const std::optional<TValueAt>& extreme) {
    json.Key(name);
    OptionalNumber(json, extreme ? std::optional(extreme->value) : std::nullopt);
    json.Key(std::string(name) + "_at");
    if (extreme) PointJson(json, extreme->at);
    else json.Null();
}

}  // namespace

std::string AnalyseJson(const TAnalyseRun& run) {
    const TAnalysis& a = run.analysis;
    std::string out;
    TJsonWriter json(out);
    json.BeginObject().Key("design");
    TDesignRecorder().Json(json, run.entered);
    json.Key("ranges").BeginObject();
    for (TQuantity q : kQuantities) {
        const TRange& range = a.ranges[IndexOf(q)];
        json.Key(QuantityName(q)).BeginArray().Number(range.low).Number(range.high).EndArray();
    }
    json.EndObject().Key("grid").Integer(a.gridSize).Key("points").Unsigned(a.points);
    json.Key("operating_points").Unsigned(a.operatingPoints);

    json.Key("results").BeginObject();
    for (TResultId r : kResultIds) {
        const TResultSummary& result = a.results[IndexOf(r)];
        json.Key(ResultName(r)).BeginObject().Key("nominal").Number(result.nominal);
        ExtremeJson(json, "min", result.min);
        ExtremeJson(json, "max", result.max);
        json.EndObject();
    }
    json.EndObject().Key("checks").BeginObject();
    for (TCheck c : kChecks) {
        const TCheckSummary& check = a.checks[IndexOf(c)];
        json.Key(CheckName(c)).BeginObject().Key("count").Unsigned(check.count).Key("first");
        // The first point at which the check failed, or null when its count found none.
        if (check.first) PointJson(json, *check.first);
        else json.Null();
        json.EndObject();
    }
    json.EndObject().Key("sensitivity").BeginObject();
    // Sensitivity rows are indexed by position k in kSensitivityResults, not by result id, so
    // a.sensitivity must hold its lists in that order.
    for (std::size_t k = 0; k < kSensitivityResults.size(); ++k) {
        json.Key(ResultName(kSensitivityResults[k])).BeginArray();
        for (const TSensitivityRow& row : a.sensitivity[k]) {
            json.BeginObject().Key("quantity").String(QuantityName(row.quantity)).Key("min");
            OptionalNumber(json, row.min);
            json.Key("max");
            OptionalNumber(json, row.max);
            json.EndObject();
        }
        json.EndArray();
    }
    json.EndObject().Key("monte_carlo");
    // Without a Monte Carlo run the "monte_carlo" key is still present, with null as its value.
    if (!a.monteCarlo) {
        json.Null();
    } else {
        const TMonteCarlo& mc = *a.monteCarlo;
        json.BeginObject().Key("samples").Unsigned(mc.samples).Key("seed").Unsigned(mc.seed);
        json.Key("operating_samples").Unsigned(mc.operatingSamples);
        json.Key("yield").Number(mc.yield).Key("percentiles").BeginObject();
        for (std::size_t k = 0; k < kPercentileResults.size(); ++k) {
            json.Key(ResultName(kPercentileResults[k]));
            // A result without percentiles is written as null, and the loop moves on to the next
            // one.
            if (!mc.percentiles[k]) {
                json.Null();
                continue;
            }
            const TPercentiles& p = *mc.percentiles[k];
            json.BeginObject().Key("p1").Number(p.p1).Key("p50").Number(p.p50).Key("p99").Number(p.p99).EndObject();
        }
        json.EndObject().EndObject();
    }
    json.EndObject();
    // The trailing line break makes the whole object end as one line.
    return out + "\n";
}

std::string AnalyseCsvHeader() {
    std::string out;
    TCsvRow row(out);
    for (TQuantity q : kQuantities) row.Text(QuantityName(q));
    for (TResultId r : kResultIds) row.Text(ResultName(r));
    row.Text("failed_checks");
    row.End();
    return out;
}

void AppendAnalyseCsvRow(std::string& out, const TPoint& point, const TPointOutcome& outcome) {
    TCsvRow row(out);
    // Point values come first in the point's own order, then every result, matching the header's
    // column order.
    for (double value : point) row.Number(value);
    for (double value : outcome.results) row.Number(value);
    std::vector<std::string> failed;
    // outcome.failed is a bit set: each check whose CheckBit is set adds its name, so two failures
    // give "a | b" and none give an empty last field.
    for (TCheck c : kChecks)
        if (outcome.failed & CheckBit(c)) failed.emplace_back(CheckName(c));
    row.Joined(failed, " | ");
    row.End();
}
