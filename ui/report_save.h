#pragma once
// Saving the design report from the window without holding the window up:
// the analysis (where the one shown is not that of the current design and
// settings), the report and its PDF are made on a worker thread, which
// also writes the file. Past a second a progress dialog shows and can
// cancel the save; a cancelled save writes nothing.

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "report/design_report.h"
#include "ui/analysis_runner.h"
#include "ui/pdf_report.h"

struct TReportJob {
    TReportRequest request;                // its analysis null when one is to be made
    std::optional<TAnalysisJob> analysis;  // the analysis to make first
    TPdfSettings pdf;
    QString path;
};

struct TSaveOutcome {
    bool written = false;
    bool cancelled = false;
    QString error;  // the writer's line, when neither
};

// Makes the report and writes it; on any thread. cancel and progress
// (a share from 0 to 1) may be null.
TSaveOutcome RunReportJob(const TReportJob& job, const std::atomic<bool>* cancel, std::atomic<double>* progress);


// One save in progress. Lives until it has reported its outcome.
class TReportSave final : public QObject {
public:
    // Starts job; dialogParent: where the progress dialog shows.
    TReportSave(QObject* parent, TReportJob job, QWidget* dialogParent);
    ~TReportSave() override;

    QFuture<TSaveOutcome> Future() const { return future_; }
    // Called on the user-interface thread once the save has ended.
    std::function<void(const TSaveOutcome&)> onFinished;

private:
    void ShowProgress();
    void Finish();

    std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<double>> progress_ = std::make_shared<std::atomic<double>>(0.0);
    QFuture<TSaveOutcome> future_;
    QWidget* dialogParent_;
    QPointer<QProgressDialog> dialog_;
};
