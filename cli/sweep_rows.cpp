#include "sweep_rows.h"

#include <algorithm>
#include <thread>

#include "design_variant.h"
#include "record_output.h"

namespace {

class TSweepWorker {
public:
    TSweepWorker(const TCliOptions& options, std::size_t variedIndex)
        : json_(options.json), variants_(options, variedIndex) {}

    void Write(const TSweepValue* begin, const TSweepValue* end, std::string& out) {
        out.clear();
        // Room for the block at the size of the last row, so that it is not copied as it grows.
        out.reserve(static_cast<std::size_t>(end - begin) * (design_.size() + 64));
        for (const TSweepValue* v = begin; v != end; ++v) {
            // A variant that ends as the previous one keeps its text.
            if (!variants_.Enter(v->text)) {
                design_.clear();
                if (json_) writer_.AppendJson(design_, variants_.Design());
                else writer_.AppendCsv(design_, variants_.Design());
            }
            if (json_) {
                out += "{\"value\":";
                AppendCsvNumber(out, v->value);  // finite: the same text as in JSON
                out += ",\"text\":";
                AppendJsonString(out, v->text);
                out += ",\"committed\":";
                AppendJsonNumber(out, variants_.Committed());
                out += ",\"design\":";
                out += design_;
                out += "}\n";
            } else {
                AppendCsvNumber(out, v->value);
                out += ',';
                AppendCsvField(out, v->text);
                out += ',';
                AppendCsvNumber(out, variants_.Committed());
                out += ',';
                out += design_;
                out += '\n';
            }
        }
    }

private:
    bool json_;
    TDesignVariants variants_;
    TDesignWriter writer_;
    std::string design_;
};

}  // namespace

void WriteSweepRows(const TCliOptions& options, std::size_t variedIndex, const std::vector<TSweepValue>& values,
                    std::ostream& out) {
    if (!options.json) out << "value,text,committed," << DesignCsvHeader() << '\n';
    const std::size_t threads = SweepThreadCount(values.size());

    std::vector<TSweepWorker> workers;
    workers.reserve(threads);
    for (std::size_t w = 0; w < threads; ++w) workers.emplace_back(options, variedIndex);
    std::vector<std::string> parts(threads);

    const std::size_t block = kRowsPerBlock * threads;
    for (std::size_t start = 0; start < values.size(); start += block) {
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
