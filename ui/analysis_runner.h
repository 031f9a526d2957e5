#pragma once
// Runs the design analysis off the user-interface thread, one run at a
// time, on copies of the design: a new run cancels the one before (through
// the analysis library's cancel flag), and only the newest run's result is
// delivered, on the user-interface thread.

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "analysis/design_analysis.h"

struct TAnalysisJob {
    TDesignState nominal;
    TDesignInput input;
    TAnalysisSettings settings;
};

class TAnalysisRunner final : public QObject {
public:
    explicit TAnalysisRunner(QObject* parent);
    ~TAnalysisRunner() override;

    // Called on the user-interface thread with the newest run's result.
    std::function<void(std::shared_ptr<const TDesignAnalysis>)> onResult;

    void Start(TAnalysisJob job);
    // Drops the run in progress, if any: its result is not delivered.
    void Cancel();
    bool Busy() const { return running_ > 0; }
    // Blocks until no run is left; the newest result is delivered first.
    void WaitUntilIdle();

private:
    void Deliver(unsigned generation, std::shared_ptr<const TDesignAnalysis> result);

    QThreadPool pool_;
    unsigned generation_ = 0;
    int running_ = 0;  // started and not yet delivered or dropped
    std::shared_ptr<std::atomic<bool>> cancel_;
};
