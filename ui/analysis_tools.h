#pragma once
// The design tools of the main window: a context menu on the circuit
// picture and keys with three entries, "Design analysis..." (F9),
// "Copy design summary" (Shift+F9) and "Save design report..." (Ctrl+F9).
// None of them moves the focus or raises an event of the main window.
//
// Once opened, the analysis window follows the design: after every pass
// (never on a keystroke) it is recomputed off the user-interface thread
// from a copy of the design state that the pass left, with the settings
// of the analysis window; a newer pass cancels a stale run.

#include <QAction>
#include <QFuture>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

#include "ui/analysis_runner.h"
#include "ui/analysis_window.h"
#include "report/design_report.h"
#include "ui/report_save.h"

class TForm1;

class TAnalysisTools final : public QObject {
public:
    // Becomes a child of form and lives as long as it does.
    explicit TAnalysisTools(TForm1& form);
    ~TAnalysisTools() override;

    QAction* AnalysisAction() const { return analysisAction_; }
    QAction* CopyAction() const { return copyAction_; }
    QAction* SaveAction() const { return saveAction_; }

    // Shows the analysis window (creating it the first time) and raises it.
    void OpenAnalysis();
    // Plain text and Markdown of the design on the clipboard.
    void CopySummary();
    // Asks for a file name and a title, then writes the PDF as WriteReport.
    void SaveReport();
    // Writes the PDF of the design with the analysis under the analysis
    // window's current settings (its defaults where it was never opened)
    // on a worker thread, and reports a failure in a message box. One save
    // at a time: while one runs, another is refused (its outcome says so).
    QFuture<TSaveOutcome> WriteReport(const QString& path, const QString& title = {});
    // The margins of the ratings the report's bill of materials states: the
    // analysis window's, their defaults where it was never opened.
    const TRatingMargins& RatingMargins() const { return margins_; }

    // Null until the analysis window is first opened.
    TAnalysisWindow* Window() const { return window_.get(); }
    TAnalysisRunner& Runner() const { return *runner_; }
    // The newest analysis shown, or null.
    const TDesignAnalysis* Shown() const { return shown_.get(); }
    std::shared_ptr<const TDesignAnalysis> ShownShared() const { return shown_; }

private:
    void ShowMenu(QWidget* at, const QPoint& position);
    void PassRan();
    void Recompute();
    void MarginsChanged();
    // Beside the main window where the screen has room for both.
    void Place();
    TDesignState PassedState() const;
    TReportRequest ReportRequest(std::shared_ptr<const TDesignAnalysis> analysis) const;
    std::optional<TReportJob> ReportJob(const QString& path, const QString& title, QString& problem) const;

    TForm1& form_;
    QAction *analysisAction_, *copyAction_, *saveAction_;
    std::optional<TDesignState> passed_;  // the state the newest pass left
    TAnalysisRunner* runner_;
    std::unique_ptr<TAnalysisWindow> window_;
    std::shared_ptr<const TDesignAnalysis> shown_;
    TRatingMargins margins_;
    QMenu* menu_ = nullptr;            // the picture's menu, made at its first opening
    QString lastTitle_;                // offered again in the next save's title field
    QPointer<TReportSave> saving_;     // the save in progress
};

// Creates the tools for the main window.
void InstallAnalysisTools(TForm1& form);
// The tools of the main window.
TAnalysisTools* AnalysisToolsOf(const TForm1& form);
