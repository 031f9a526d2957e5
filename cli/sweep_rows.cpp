/*
 * Writes the sweep table: the CSV header first when CSV is chosen, then the rows in blocks. Each
 * block is cut into one slice per thread; each TSweepWorker fills its own string with its slice's
 * rows, the calling thread doing slice 0, and after all threads join the strings are written in
 * worker order, so the output order matches the values whatever the threads' timing.
 */
#include "cli/sweep_rows.h"

#include <algorithm>
#include <thread>

#include "analysis/design_variants.h"
#include "cli/record_output.h"

namespace {

// Writing a row costs about as much as computing its design, so both are
// shared over the cores in blocks whose texts come out in order: on two
// cores this halves the time of a 100,000-row sweep (bench/cli_tools).
constexpr std::size_t kRowsPerBlock = 4096;

std::size_t ThreadCount(std::size_t rows) {
    // Below two blocks, 8192 rows, one thread does everything; hardware_concurrency may report 0,
    // which max turns into 1.
    if (rows < 2 * kRowsPerBlock) return 1;
    return std::max(1u, std::thread::hardware_concurrency());
}

class TSweepWorker {
public:
    TSweepWorker(const TDesignInput& design, bool json, std::size_t variedIndex)
        : json_(json), variants_(design, variedIndex) {}

    void Write(const TSweepValue* begin, const TSweepValue* end, std::string& out) {
        // The buffer is reused from block to block, so it is emptied rather than appended to.
        out.clear();
        for (const TSweepValue* v = begin; v != end; ++v) {
            const TDesignSession& design = variants_.Vary(v->text);
            if (json_) {
                TJsonWriter json(out);
                json.BeginObject().Key("value").Number(v->value).Key("text").String(v->text);
                json.Key("committed").Number(variants_.Committed()).Key("design");
                recorder_.Json(json, design);
                json.EndObject();
                out += '\n';
            } else {
                TCsvRow row(out);
                // This column order must match the header written in WriteSweepRows: value, text,
                // committed, then the design columns.
                row.Number(v->value).Text(v->text).Number(variants_.Committed());
                recorder_.Csv(row, design);
                row.End();
            }
        }
    }

private:
    bool json_;
    TDesignVariants variants_;
    TDesignRecorder recorder_;
};

}  // namespace

void WriteSweepRows(const TDesignInput& design, bool json, std::size_t variedIndex,
                    const std::vector<TSweepValue>& values, std::ostream& out) {
    if (!json) {
        std::string header;
        TCsvRow row(header);
        row.Text("value").Text("text").Text("committed");
        AppendDesignCsvHeader(row);
        row.End();
        out << header;
    }
    const std::size_t threads = ThreadCount(values.size());

    std::vector<TSweepWorker> workers;
    workers.reserve(threads);
    // Each worker owns its own variants and recorder, built once here and reused over all blocks.
    for (std::size_t w = 0; w < threads; ++w) workers.emplace_back(design, json, variedIndex);
    std::vector<std::string> parts(threads);

    // One block gives every thread kRowsPerBlock rows; for example two threads and 10000 values
    // make blocks 0..8192 and 8192..10000, the second split as 8192..9096 and 9096..10000.
    const std::size_t block = kRowsPerBlock * threads;
    for (std::size_t start = 0; start < values.size() && out; start += block) {
        const std::size_t end = std::min(values.size(), start + block);
        auto part = [&](std::size_t w) {
            const std::size_t from = start + (end - start) * w / threads;
            const std::size_t to = start + (end - start) * (w + 1) / threads;
            workers[w].Write(values.data() + from, values.data() + to, parts[w]);
        };
        std::vector<std::thread> helpers;
        for (std::size_t w = 1; w < threads; ++w) helpers.emplace_back(part, w);
        part(0);
        for (std::thread& helper : helpers) helper.join();
        for (const std::string& text : parts) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    out.flush();
}
