/*
 * Wires the design tools into the main window: three actions on F9 keys, a context menu on the
 * picture, the analysis window and the report output. Each pass stores the design state, and while
 * the analysis window exists each pass or settings edit rereads the settings and starts a run,
 * whose newest result is kept in shown_ and displayed. Copying and saving build a request from the
 * main window's snapshot; saving reuses shown_ only when it matches the current settings and no
 * run is pending, else hands the analysis to the save.
 */
#include "ui/analysis_tools.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include "design/design_state.h"
#include "ui/analysis_defaults.h"
#include "ui/analysis_placement.h"
#include "report/markdown.h"
#include "report/plain_text.h"
#include "report/report_date.h"
#include "version/version.h"
#include "ui/form1.h"
#include "ui/pdf_report.h"
#include "ui/report_title_dialog.h"
#include "analysis/design_input.h"
#include "cli/analyse_report.h"
#include "ui/window_design.h"
#include "ui/window_view.h"

namespace {

// A run that takes longer than this shows that it is computing.
constexpr int kComputingNoticeMs = 150;

// The window shortcut context makes the key work only while the window holding the action is
// active; the tooltip ends with the key in the platform's notation, e.g. "(F9)".
QAction* NewAction(QObject* parent, const QString& text, const QKeySequence& key, const QString& tip) {
    auto* action = new QAction(text, parent);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(tip + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + QStringLiteral(")"));
    return action;
}

// Closes the analysis window with the main window, without a handler of
// the main window's own.
class TCloseFollower final : public QObject {
public:
    TCloseFollower(QObject* parent, std::function<void()> onClose) : QObject(parent), onClose_(std::move(onClose)) {}

protected:
    // Returning false lets the close go on to the main window; the event is only observed.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) onClose_();
        return false;
    }

private:
    std::function<void()> onClose_;
};

}  // namespace

// As a child of the main window it lives as long as it does, and its name lets AnalysisToolsOf
// find it.
TAnalysisTools::TAnalysisTools(TForm1& form) : QObject(&form), form_(form), runner_(new TAnalysisRunner(this)) {
    setObjectName(QStringLiteral("AnalysisTools"));
    analysisAction_ = NewAction(this, QStringLiteral("Design analysis..."), QKeySequence(Qt::Key_F9),
                                QStringLiteral("The design over its supply range and part tolerances"));
    copyAction_ = NewAction(this, QStringLiteral("Copy design summary"), QKeySequence(Qt::SHIFT | Qt::Key_F9),
                            QStringLiteral("The device, inputs, results and messages as text and Markdown"));
    saveAction_ = NewAction(this, QStringLiteral("Save design report..."), QKeySequence(Qt::CTRL | Qt::Key_F9),
                            QStringLiteral("The design and its analysis as a PDF file"));
    connect(analysisAction_, &QAction::triggered, this, [this] { OpenAnalysis(); });
    connect(copyAction_, &QAction::triggered, this, [this] { CopySummary(); });
    connect(saveAction_, &QAction::triggered, this, [this] { SaveReport(); });
    form.addActions({analysisAction_, copyAction_, saveAction_});

    // The picture keeps the main window's hints as they are (it shows none):
    // the manual page, the metainfo and --help tell of the menu and F9.
    // A right click on the picture, or on a label lying over it.
    QWidget* canvas = form.Image1->parentWidget();
    for (QWidget* target : {static_cast<QWidget*>(form.Image1), canvas}) {
        target->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(target, &QWidget::customContextMenuRequested, this, [this, target](const QPoint& position) {
            // The click is mapped into the canvas, where the picture's geometry is given; a click
            // on the canvas outside the picture opens nothing.
            const QPoint inCanvas = target->mapTo(form_.Image1->parentWidget(), position);
            if (target != form_.Image1 && !form_.Image1->geometry().contains(inCanvas)) return;
            ShowMenu(target, position);
        });
    }

    form.OnPassRan([this] { PassRan(); });
    // The follower is a child of this object; it closes the analysis window whenever the main
    // window gets a close event.
    form.installEventFilter(new TCloseFollower(this, [this] {
        if (window_) window_->close();
    }));
    // The result is kept in shown_ for copying and saving, then displayed if the window exists.
    runner_->onResult = [this](std::shared_ptr<const TDesignAnalysis> run) {
        shown_ = run;
        if (window_) window_->ShowAnalysis(std::move(run));
    };
}

TAnalysisTools::~TAnalysisTools() {
    // The main window's fields are gone by now, and the analysis window that
    // goes next may still finish a settings edit as it hides: into nothing.
    if (window_) {
        window_->onSettingsChanged = nullptr;
        window_->onMarginsChanged = nullptr;
        window_->onUse = nullptr;
    }
}

void TAnalysisTools::ShowMenu(QWidget* at, const QPoint& position) {
    // One menu for the window's life: a screen reader that was told of its
    // items the first time is told of the same, living items every time (a
    // menu made anew on each opening left it with items already destroyed).
    if (!menu_) {
        menu_ = new QMenu(&form_);
        menu_->setObjectName(QStringLiteral("DesignToolsMenu"));
        menu_->setAccessibleName(QStringLiteral("Design tools"));
        menu_->addActions({analysisAction_, copyAction_, saveAction_});
    }
    menu_->popup(at->mapToGlobal(position));
}

TDesignState TAnalysisTools::PassedState() const {
    if (passed_) return *passed_;
    // Before the first pass: the start design as a pass computes it (the
    // result labels show exactly that).
    const TDesignInput start{std::nullopt, {}, LocaleNumberFormat()};
    return ComputedState(start, EnterDesign(start));
}

void TAnalysisTools::PassRan() {
    // Only while the analysis window exists does a pass start a run; otherwise the stored state is
    // read when the window opens or a report is made.
    passed_ = DesignState;
    if (window_) Recompute();
}

void TAnalysisTools::Recompute() {
    const TDesignState nominal = PassedState();
    const TAnalysisSettings defaults = WindowAnalysisDefaults(nominal);
    window_->ShowDefaultsFor(defaults);
    // The texts are read against the fresh defaults, so an empty range end means the value its
    // placeholder now shows.
    const TSettingsRead read = ReadSettingTexts(window_->SettingTexts(), defaults, nominal, LocaleNumberFormat());
    if (!read.settings) {
        // Cancelling keeps a run started under earlier settings from delivering, and dropping
        // shown_ keeps copy and save from using an analysis of settings now refused.
        runner_->Cancel();
        shown_.reset();
        window_->ShowProblem(read.field, QString::fromStdString(read.problem));
        return;
    }
    runner_->Start({nominal, WindowDesignInput(form_), *read.settings});
    // The waveforms are drawn at once from the nominal design, not waiting for the run; with no
    // delay set they use 0.
    window_->Waveforms()->Show(nominal, read.settings->delayNs.value_or(0));
    // The timer is owned by the window and goes with it; a run delivered within 150 ms leaves the
    // runner idle, so no notice appears.
    QTimer::singleShot(kComputingNoticeMs, window_.get(), [this] {
        if (runner_->Busy()) window_->ShowComputing();
    });
}

void TAnalysisTools::MarginsChanged() {
    // Each edit rechecks all margins, so a corrected field loses its mark; refused texts leave
    // margins_ at the last accepted values.
    const TMarginsRead read = ReadMarginTexts(window_->Settings().Margins(), LocaleNumberFormat());
    window_->Settings().MarkMarginRefused(read.field, QString::fromStdString(read.problem));
    if (!read.margins) return;
    margins_ = *read.margins;
    window_->ShowMargins(margins_);
}

void TAnalysisTools::Place() {
    // The main window's entry fields are what the user works in.
    QRect fields;
    // The union of all line edits' global rectangles; with none it stays empty, every candidate
    // covers nothing and the first is taken.
    for (const QWidget* field : form_.findChildren<QLineEdit*>())
        fields = fields.united(QRect(field->mapToGlobal(QPoint(0, 0)), field->size()));
    const QRect mainFrame = form_.frameGeometry();
    // Before it is shown the window has no frame of its own: the main window's stands in.
    const QMargins frame(form_.geometry().left() - mainFrame.left(), form_.geometry().top() - mainFrame.top(),
                         mainFrame.right() - form_.geometry().right(), mainFrame.bottom() - form_.geometry().bottom());
    const QScreen* screen = form_.screen();
    const QRect place = AnalysisWindowPlace({screen->availableGeometry(), mainFrame, fields,
                                             window_->size().grownBy(frame), kAnalysisMinimumWidth});
    // resize takes the client size while move places the frame's top-left, so only the size is
    // shrunk.
    window_->resize(place.size().shrunkBy(frame));
    window_->move(place.topLeft());
}

void TAnalysisTools::OpenAnalysis() {
    if (!window_) {
        // Created once and kept by the unique pointer; later openings only show, raise and
        // activate it.
        window_ = std::make_unique<TAnalysisWindow>(QList<QAction*>{copyAction_, saveAction_});
        window_->setWindowIcon(form_.windowIcon());
        window_->onSettingsChanged = [this] { Recompute(); };
        window_->onMarginsChanged = [this] { MarginsChanged(); };
        window_->ShowMargins(margins_);
        window_->onUse = [this](TEntryField field, const QString& text) { PasteAndLeave(form_, field, text); };
        // The first run starts before the window is placed and shown, from the stored pass or the
        // start design.
        Recompute();
        // Placed once; after that it opens where the user left it.
        Place();
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

TReportRequest TAnalysisTools::ReportRequest(std::shared_ptr<const TDesignAnalysis> analysis) const {
    TReportRequest request;
    request.design = WindowSnapshot(form_);
    request.analysis = std::move(analysis);
    request.date = ReportDate();
    request.program = "quenlor " + std::string(kQuenlorVersion);
    request.format = LocaleNumberFormat();
    return request;
}

void TAnalysisTools::CopySummary() {
    // Before the analysis window first exists the summary carries no analysis.
    const TReport summary = DesignSummary(ReportRequest(window_ ? shown_ : nullptr));
    auto* mime = new QMimeData;
    mime->setText(QString::fromStdString(TabSeparatedTextOf(summary)));
    mime->setData(QStringLiteral("text/markdown"), QByteArray::fromStdString(MarkdownOf(summary)));
    // The clipboard takes ownership of the data, offering tab-separated plain text and a Markdown
    // flavour.
    QApplication::clipboard()->setMimeData(mime);
}

std::optional<TReportJob> TAnalysisTools::ReportJob(const QString& path, const QString& title,
                                                    QString& problem) const {
    // The analysis under the analysis window's settings, or its defaults
    // where it was never opened; the one it shows where that is current.
    const TDesignState nominal = PassedState();
    TAnalysisSettings settings = WindowAnalysisDefaults(nominal);
    if (window_) {
        const TSettingsRead read =
            ReadSettingTexts(window_->SettingTexts(), settings, nominal, LocaleNumberFormat());
        if (!read.settings) {
            problem = QStringLiteral("the settings of the design analysis are refused (%1)")
                          .arg(QString::fromStdString(read.problem));
            return std::nullopt;
        }
        settings = *read.settings;
    }
    // A pending run may replace shown_, and shown_ may come from other settings; either way the
    // save gets job.analysis and computes afresh.
    const bool shownIsCurrent = window_ && shown_ && !runner_->Busy() && shown_->settings == settings;
    TReportJob job;
    job.request = ReportRequest(shownIsCurrent ? shown_ : nullptr);
    if (!shownIsCurrent) job.analysis = TAnalysisJob{nominal, WindowDesignInput(form_), settings};
    job.request.title = title.toStdString();
    job.request.margins = margins_;
    // The command is built from the same inputs, settings and margins as the report.
    job.request.command = RecomputeCommand({WindowDesignInput(form_), settings, margins_});
    job.pdf = {LocaleNumberFormat(), ReportPageSize()};
    job.path = path;
    return job;
}

QFuture<TSaveOutcome> TAnalysisTools::WriteReport(const QString& path, const QString& title) {
    // One save at a time: a second request gets a ready, failed outcome and no dialog.
    if (saving_) return QtFuture::makeReadyFuture(TSaveOutcome{false, false, QStringLiteral("a report is being saved")});
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : &form_;
    const auto failed = [this](const QString& error) {
        // The parent is looked up again when the failure is reported, since the active window may
        // have changed meanwhile.
        QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : &form_;
        QMessageBox::warning(parent, QStringLiteral("Save design report"),
                             QStringLiteral("The report could not be saved: %1.").arg(error));
    };
    QString problem;
    std::optional<TReportJob> job = ReportJob(path, title, problem);
    if (!job) {
        failed(problem);
        return QtFuture::makeReadyFuture(TSaveOutcome{false, false, problem});
    }
    saving_ = new TReportSave(this, std::move(*job), parent);
    saving_->onFinished = [failed](const TSaveOutcome& outcome) {
        // A cancelled save reports nothing; only an unwritten, uncancelled one shows the warning.
        if (!outcome.written && !outcome.cancelled) failed(outcome.error);
    };
    return saving_->Future();
}

void TAnalysisTools::SaveReport() {
    if (saving_) return;
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : &form_;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Save design report"),
                                                folder + QStringLiteral("/quenlor-design-report.pdf"),
                                                QStringLiteral("PDF files (*.pdf)"));
    if (path.isEmpty()) return;
    // A name without a suffix gains .pdf, e.g. report becomes report.pdf, while report.v2 stays as
    // it is.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    const std::optional<QString> title = AskReportTitle(parent, lastTitle_);
    if (!title) return;
    lastTitle_ = *title;
    // The returned future is not needed here; failures surface through the warning.
    WriteReport(path, *title);
}

// The main window owns the tools as its child; no pointer is kept.
void InstallAnalysisTools(TForm1& form) { new TAnalysisTools(form); }

TAnalysisTools* AnalysisToolsOf(const TForm1& form) {
    // Direct children only, by the name set in the constructor; null before installation.
    return form.findChild<TAnalysisTools*>(QStringLiteral("AnalysisTools"), Qt::FindDirectChildrenOnly);
}
