#include "ui/analysis_runner.h"

#include <QCoreApplication>
#include <QMetaObject>

TAnalysisRunner::TAnalysisRunner(QObject* parent) : QObject(parent) {
    // One run at a time: the analysis shares a long run over the cores itself.
    pool_.setMaxThreadCount(1);
}

TAnalysisRunner::~TAnalysisRunner() {
    if (cancel_) cancel_->store(true);
    pool_.waitForDone();
}

void TAnalysisRunner::Start(TAnalysisJob job) {
    if (cancel_) cancel_->store(true);  // the run before is stale now
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    const unsigned generation = ++generation_;
    ++running_;
    pool_.start([this, generation, cancel = cancel_, job = std::move(job)] {
        TAnalysisControl control;
        control.cancel = cancel.get();
        std::optional<TDesignAnalysis> result = AnalyseDesign(job.nominal, job.input, job.settings, control);
        std::shared_ptr<const TDesignAnalysis> shared;
        if (result && !cancel->load()) shared = std::make_shared<const TDesignAnalysis>(std::move(*result));
        QMetaObject::invokeMethod(this, [this, generation, shared] { Deliver(generation, shared); },
                                  Qt::QueuedConnection);
    });
}

void TAnalysisRunner::Cancel() {
    if (cancel_) cancel_->store(true);
    ++generation_;
}

void TAnalysisRunner::Deliver(unsigned generation, std::shared_ptr<const TDesignAnalysis> result) {
    --running_;
    if (generation != generation_ || !result) return;  // stale or cancelled
    if (onResult) onResult(std::move(result));
}

void TAnalysisRunner::WaitUntilIdle() {
    pool_.waitForDone();
    // The finished runs have queued their results here; take them now.
    while (running_ > 0) QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}
