/*
 * Builds the analysis window and fills it from finished analyses. The top bar holds a status line
 * and one button for each tool action. Below it, a scrolled column holds the settings panel, seven
 * charts, five report tables, the "Use" buttons and the waveform section. ShowAnalysis fills the
 * tables at once and starts a chain in ShowPlotsFrom that draws one chart per event-loop turn. A
 * newer call raises plotGeneration_, which stops an older chain, and PlotsDone compares that
 * counter with plotsDrawn_. The panel's callbacks are passed on to the window's own, and the kept
 * shown_ analysis lets ShowMargins and a palette change redraw without a new run.
 */
#include "ui/analysis_window.h"

#include <QChartView>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "report/analysis_plots.h"
#include "report/analysis_tables.h"
#include "report/analysis_text.h"
#include "report/display_names.h"
#include "ui/analysis_charts.h"
#include "ui/window_view.h"

namespace {

constexpr const char* kTitle = "Design analysis - RIV320o Quenlor";

// Bold section label at 1.3 times the default point size, with 10 pixels of space above it so that
// sections stand apart. Its accessible name is its own text.
QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    label->setFont(font);
    label->setAccessibleName(text);
    label->setContentsMargins(0, 10, 0, 2);
    return label;
}

// Wrapping label whose text is set as plain text, so a sentence is never read as rich text. The
// mouse can select it.
QLabel* Note(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Relative equality within 1e-9 of b: for b = 0.1, a difference up to 1e-10 counts as the same
// value. A NaN b makes the test false, and b = 0 needs exact equality.
bool SameValue(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::fabs(b); }

}  // namespace

TAnalysisWindow::TAnalysisWindow(const QList<QAction*>& actions) {
    setObjectName(QStringLiteral("AnalysisWindow"));
    setWindowTitle(QString::fromLatin1(kTitle));
    setAttribute(Qt::WA_QuitOnClose, false);  // closing the main window ends the program
    addActions(actions);
    // With the window shortcut context, Escape and Ctrl+W act only while this window is active.
    // The added tool actions give their keys here as well.
    auto* close = new QAction(QStringLiteral("Close"), this);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    auto* top = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    status_ = Note(this);
    status_->setObjectName(QStringLiteral("AnalysisStatus"));
    status_->setAccessibleName(QStringLiteral("Analysis status"));
    bar->addWidget(status_, 1);
    // Each tool action also gets a push button, with the action's text and tool tip, that triggers
    // it.
    for (QAction* action : actions) {
        auto* button = new QPushButton(action->text(), this);
        button->setToolTip(action->toolTip());
        button->setAccessibleName(action->text());
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        bar->addWidget(button);
    }
    top->addLayout(bar);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // BuildContent creates settings_ and every entry of plots_. It must run before ShowEmptyPlots,
    // which uses every chart view.
    scroll->setWidget(BuildContent());
    top->addWidget(scroll, 1);

    const QRect screen = this->screen()->availableGeometry();
    // Capped at 1150 by 900 pixels and kept 40 and 60 pixels inside the available screen area. A
    // 1280 by 800 area gives 1150 by 740.
    resize(std::min(1150, screen.width() - 40), std::min(900, screen.height() - 60));
    ShowEmptyPlots();
}

TAnalysisWindow::~TAnalysisWindow() {
    // ~QWidget hides the window before its children go, and a settings field
    // that loses the focus then would finish its edit into this window.
    settings_->onSettingsChanged = nullptr;
    settings_->onMarginsChanged = nullptr;
}

QWidget* TAnalysisWindow::BuildContent() {
    // Built without a parent: the scroll area takes the widget over through setWidget.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(Heading(QStringLiteral("Settings"), content));
    settings_ = new TAnalysisSettingsPanel(content);
    // The lambdas read the window's callbacks when they fire, so a callback assigned after
    // construction still takes effect.
    settings_->onSettingsChanged = [this] {
        if (onSettingsChanged) onSettingsChanged();
    };
    settings_->onMarginsChanged = [this] {
        if (onMarginsChanged) onMarginsChanged();
    };
    layout->addWidget(settings_);

    // Each view is stored in plots_ at the index of its TPlotId. Between them, the two loops below
    // create all seven plots of kWindowPlots.
    auto chartView = [this, content](TPlotId plot, int height) {
        auto* view = new QChartView(content);
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumHeight(height);
        // No keyboard function: no Tab stop. The plot in words is its description.
        view->setFocusPolicy(Qt::NoFocus);
        view->setAccessibleName(QString::fromStdString(PlotTitle(plot)));
        plots_[static_cast<std::size_t>(plot)] = view;
        return view;
    };

    // Full width, one under the other: the legends name the limits and the
    // spans without regulation in words, and need the room.
    layout->addWidget(Heading(QStringLiteral("Against the supply voltage"), content));
    for (TPlotId plot : {TPlotId::SwitchingFrequency, TPlotId::DutyCycle, TPlotId::Efficiency, TPlotId::LedCurrent})
        layout->addWidget(chartView(plot, 400));

    layout->addWidget(Heading(QStringLiteral("Worst case"), content));
    worstCase_ = new TReportTableWidget(QStringLiteral("Worst case"), content);
    layout->addWidget(worstCase_);
    layout->addWidget(Heading(QStringLiteral("Checks"), content));
    checks_ = new TReportTableWidget(QStringLiteral("Checks"), content);
    layout->addWidget(checks_);

    // Full width, one under the other: the bars' labels carry the values and
    // tolerances and need the room.
    layout->addWidget(Heading(QStringLiteral("Sensitivity"), content));
    // Tornado charts get a minimum height of 240 pixels against 400 for the voltage plots.
    for (TPlotId plot : {TPlotId::TornadoLedCurrent, TPlotId::TornadoFrequency, TPlotId::TornadoEfficiency})
        layout->addWidget(chartView(plot, 240));

    layout->addWidget(Heading(QStringLiteral("Part stresses"), content));
    stresses_ = new TReportTableWidget(QStringLiteral("Part stresses"), content);
    layout->addWidget(stresses_);

    layout->addWidget(Heading(QStringLiteral("Parts to buy"), content));
    parts_ = new TReportTableWidget(QStringLiteral("Parts to buy"), content);
    layout->addWidget(parts_);
    useButtons_ = new QGridLayout;
    layout->addLayout(useButtons_);
    QLabel* ratings = Note(content);
    ratings->setText(QStringLiteral("Ratings to buy, with the rating margins of the settings:"));
    layout->addWidget(ratings);
    ratings_ = new TReportTableWidget(QStringLiteral("Ratings to buy"), content);
    layout->addWidget(ratings_);
    QLabel* losses = Note(content);
    losses->setText(QString::fromUtf8(kLossesNote));
    layout->addWidget(losses);

    layout->addWidget(Heading(QStringLiteral("Waveforms"), content));
    waveforms_ = new TWaveformSection(content);
    layout->addWidget(waveforms_);
    layout->addStretch(1);
    return content;
}

// The run must not be null. It is kept in shown_ so that ShowMargins and a palette change can
// redraw from it.
void TAnalysisWindow::ShowAnalysis(std::shared_ptr<const TDesignAnalysis> run) {
    shown_ = std::move(run);
    const TDesignAnalysis& r = *shown_;
    const TNumberFormat format = LocaleNumberFormat();
    // A new analysis means the settings were taken, so any refused-field mark is cleared.
    settings_->MarkRefused(std::nullopt, {});
    status_->setText(QString::fromStdString(AnalysisStatusText(r, format)));
    worstCase_->Show(WorstCaseTable(r.worstCase, format));
    checks_->Show(ChecksTable(r, format));
    stresses_->Show(StressTable(r.worstCase, format));
    parts_->Show(PartsTable(r.parts, r.nominal, r.settings.currentAccuracy, format));
    // The ratings use the window's current margins_, not the margins in force when the run
    // started.
    ratings_->Show(BillOfMaterials(r, margins_, format));
    // The nominal state is passed so that the button for the design's current value can be marked
    // as in use.
    ShowUseButtons(r.parts.candidates, &r.nominal);
    ShowPlots(shown_);
}

void TAnalysisWindow::ShowMargins(const TRatingMargins& margins) {
    margins_ = margins;
    // Before any analysis, only the margins are stored; the next ShowAnalysis applies them.
    if (shown_) ratings_->Show(BillOfMaterials(*shown_, margins_, LocaleNumberFormat()));
}

void TAnalysisWindow::ShowProblem(std::optional<TSettingField> field, const QString& sentence) {
    settings_->MarkRefused(field, sentence);
    QString text = QStringLiteral("The analysis cannot run: ") + sentence + QStringLiteral(".");
    // This sentence is added only when earlier results are still on show.
    if (shown_) text += QStringLiteral(" What is shown below is of the settings last taken.");
    status_->setText(text);
}

void TAnalysisWindow::ShowComputing() { status_->setText(QStringLiteral("Computing the analysis\u2026")); }

void TAnalysisWindow::ShowUseButtons(const std::vector<TCandidate>& candidates, const TDesignState* nominal) {
    // The old buttons go once the event at hand is done: a settings field
    // left by a press on one of them refuses the settings from inside that
    // press, which still holds the button. Meanwhile they take no click.
    while (QLayoutItem* item = useButtons_->takeAt(0)) {
        if (QWidget* old = item->widget()) {
            old->setEnabled(false);
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    // Column 0 of each row holds its label, which is added just before that row's first button.
    // Row 0 is the sense resistor and row 1 the inductance.
    int column[2] = {1, 1};
    for (const TCandidate& c : candidates) {
        // A candidate that cannot be entered gets no button.
        if (!c.enterable) continue;
        const TEntryField field = kDesignOptions[c.option].field;
        const int row = field == TEntryField::r_sense ? 0 : 1;
        if (column[row] == 1)
            useButtons_->addWidget(
                new QLabel(row == 0 ? QStringLiteral("Use as sense resistor R_sense:") : QStringLiteral("Use as inductance L:")),
                row, 0);
        const QString text = QString::fromStdString(c.text);
        const QString name = QString::fromUtf8(DisplayName(field).data(), static_cast<qsizetype>(DisplayName(field).size()));
        auto* button = new QPushButton(QStringLiteral("Use ") + text);
        button->setAccessibleName(QStringLiteral("Use ") + text);
        button->setAccessibleDescription(QStringLiteral("Enters ") + text + QStringLiteral(" as ") + name +
                                         QStringLiteral(" in the main window"));
        // The design's own value: shown pressed, with a tick, and said.
        const double current = nominal ? (row == 0 ? nominal->R_sense : nominal->L) : std::nan("");
        if (SameValue(c.committed, current)) {
            button->setCheckable(true);
            button->setChecked(true);
            button->setText(QStringLiteral("\u2713 ") + text + QStringLiteral(" in use"));
            button->setAccessibleDescription(QStringLiteral("The design's ") + name + QStringLiteral(" now"));
        }
        button->setToolTip(button->accessibleDescription());
        // The lambda captures the field and text by value, so a click never reads the candidates
        // vector.
        connect(button, &QPushButton::clicked, this, [this, button, field, text] {
            // A click toggles a checkable button off, so it is checked again to stay pressed.
            if (button->isCheckable()) button->setChecked(true);  // it stays the design's value
            if (onUse) onUse(field, text);
        });
        useButtons_->addWidget(button, row, column[row]++);
        button->show();  // at once, not when the layout next runs: Tab finds it
    }
    // Stretch goes in the first column after the longer row, keeping the buttons packed to the
    // left. For example, two R_sense buttons and four inductance buttons put the stretch in column
    // 5.
    useButtons_->setColumnStretch(std::max(column[0], column[1]), 1);
}

void TAnalysisWindow::ShowPlots(std::shared_ptr<const TDesignAnalysis> run) {
    // Raising the generation makes any pending chain from an earlier call return at its next step.
    ShowPlotsFrom(++plotGeneration_, std::move(run), 0);
}

void TAnalysisWindow::ShowPlotsFrom(unsigned generation, std::shared_ptr<const TDesignAnalysis> run,
                                    std::size_t next) {
    if (generation != plotGeneration_) return;
    // Reached after the last plot; only then is this generation recorded as drawn.
    if (next == kWindowPlots.size()) {
        plotsDrawn_ = generation;
        return;
    }
    const TPlotId plot = kWindowPlots[next];
    QChartView* view = plots_[static_cast<std::size_t>(plot)];
    QChart* old = view->chart();
    const std::shared_ptr<const TPlot> description = AnalysisPlot(plot, *run, LocaleNumberFormat());
    view->setChart(CreateChart(*description, LookOfPalette()));
    // setChart gives up ownership of the replaced chart without deleting it, so it is deleted
    // here.
    delete old;
    // The plot in words, as the reports print it.
    view->setAccessibleDescription(QString::fromStdString(description->words));
    // A zero-delay timer defers the next plot to the next turn of the event loop. Capturing run by
    // shared pointer keeps the analysis alive even after shown_ changes.
    QTimer::singleShot(0, this, [this, generation, run, next] { ShowPlotsFrom(generation, run, next + 1); });
}

void TAnalysisWindow::ShowEmptyPlots() {
    // Empty plots count as drawn at once. Raising the generation also stops any pending chain.
    plotsDrawn_ = ++plotGeneration_;
    for (std::size_t k = 0; k < plots_.size(); ++k) {
        QChartView* view = plots_[k];
        QChart* old = view->chart();
        view->setChart(CreateEmptyChart(QString::fromStdString(PlotTitle(static_cast<TPlotId>(k))), LookOfPalette()));
        delete old;
        view->setAccessibleDescription({});
    }
}

void TAnalysisWindow::changeEvent(QEvent* event) {
    // A new desktop theme: the plots take colours readable on it.
    const bool newPalette =
        event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange;
    // plots_[0] stays null until BuildContent has run, so a palette event before that redraws
    // nothing.
    if (newPalette && plots_[0]) {
        if (shown_)
            ShowPlots(shown_);
        else
            ShowEmptyPlots();
    }
    QWidget::changeEvent(event);
}

// Returns the table whose accessible name equals name, or null when none matches.
TReportTableWidget* TAnalysisWindow::Table(const QString& name) const {
    for (TReportTableWidget* table : {worstCase_, checks_, stresses_, parts_, ratings_})
        if (table->accessibleName() == name) return table;
    return nullptr;
}

// Indexes plots_ by the TPlotId value, with no range check.
QChartView* TAnalysisWindow::Plot(TPlotId plot) const { return plots_[static_cast<std::size_t>(plot)]; }
