/*
 * Saves the design report off the user-interface thread. RunReportJob analyses the design where
 * the job asks for it, builds the report and its PDF, and writes the file, storing progress as a
 * share from 0 to 1 and watching a cancel flag. TReportSave runs that job on Qt's thread pool and
 * shows a window-modal progress dialog only when the save lasts longer than a second. When the job
 * ends, TReportSave passes the outcome to onFinished and deletes itself.
 */
#include "ui/report_save.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// A save quicker than this shows no dialog at all.
constexpr int kProgressAfterMs = 1000;
constexpr int kProgressStepMs = 100;
// The analysis's share of the progress; the PDF takes the rest.
constexpr double kAnalysisShare = 0.8;

void Report(std::atomic<double>* progress, double share) {
    if (progress) progress->store(share);
}

}  // namespace

TSaveOutcome RunReportJob(const TReportJob& job, const std::atomic<bool>* cancel, std::atomic<double>* progress) {
    const auto cancelled = [cancel] { return cancel && cancel->load(); };
    TReportRequest request = job.request;
    if (job.analysis) {
        TAnalysisControl control;
        control.cancel = cancel;
        // The analysis's own share is scaled into the first 80 %: half of it done shows as 0.4,
        // that is 40 in the dialog.
        control.progress = [progress](double share) { Report(progress, share * kAnalysisShare); };
        std::optional<TDesignAnalysis> run =
            AnalyseDesign(job.analysis->nominal, job.analysis->input, job.analysis->settings, control);
        if (!run || cancelled()) return {false, true, {}};
        request.analysis = std::make_shared<const TDesignAnalysis>(std::move(*run));
    }
    Report(progress, kAnalysisShare);
    const TReport report = DesignReport(request);
    const std::optional<QByteArray> pdf = ReportPdf(report, job.pdf, cancel);
    // Cancel is checked before the missing PDF, so a writer stopped by cancel counts as cancelled,
    // not as failing to start.
    if (cancelled()) return {false, true, {}};
    if (!pdf) return {false, false, QStringLiteral("the PDF writer could not start")};
    Report(progress, 1);
    TSaveOutcome outcome;
    outcome.written = WriteReportFile(job.path, *pdf, outcome.error);
    return outcome;
}

TReportSave::TReportSave(QObject* parent, TReportJob job, QWidget* dialogParent)
    : QObject(parent), dialogParent_(dialogParent) {
    // The lambda copies cancel_ and progress_, so the worker keeps them alive even after this
    // object is deleted.
    future_ = QtConcurrent::run([job = std::move(job), cancel = cancel_, progress = progress_] {
        return RunReportJob(job, cancel.get(), progress.get());
    });
    auto* watcher = new QFutureWatcher<TSaveOutcome>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this] { Finish(); });
    watcher->setFuture(future_);
    QTimer::singleShot(kProgressAfterMs, this, [this] {
        if (!future_.isFinished()) ShowProgress();
    });
}

TReportSave::~TReportSave() {
    // Ended with the window: what is left of the save is dropped, not written.
    cancel_->store(true);
    // The dialog's parent is dialogParent_, not this object, so it is deleted here; through the
    // QPointer this does nothing where it is already gone.
    delete dialog_.data();
}

void TReportSave::ShowProgress() {
    dialog_ = new QProgressDialog(QStringLiteral("Saving the design report..."), QStringLiteral("Cancel"), 0, 100,
                                  dialogParent_);
    dialog_->setWindowTitle(QStringLiteral("Save design report"));
    dialog_->setWindowModality(Qt::WindowModal);
    // With auto close and auto reset off, reaching 100 neither hides nor resets the dialog; Finish
    // hides it.
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    dialog_->setValue(static_cast<int>(progress_->load() * 100));
    connect(dialog_, &QProgressDialog::canceled, this, [cancel = cancel_] { cancel->store(true); });
    // As a child of the dialog, the timer ends with it; it polls the shared progress every 100 ms,
    // because the worker never touches the widget.
    auto* timer = new QTimer(dialog_);
    connect(timer, &QTimer::timeout, dialog_,
            [dialog = dialog_.data(), progress = progress_] { dialog->setValue(static_cast<int>(progress->load() * 100)); });
    timer->start(kProgressStepMs);
    dialog_->show();
}

void TReportSave::Finish() {
    if (dialog_) {
        dialog_->hide();
        dialog_->deleteLater();
    }
    // The watcher has reported the future finished, so result returns without waiting.
    const TSaveOutcome outcome = future_.result();
    // The handler may show a message box; this object goes after it.
    if (onFinished) onFinished(outcome);
    deleteLater();
}
