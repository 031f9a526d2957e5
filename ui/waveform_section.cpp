/*
 * Simulates the design on a pool thread and shows the outcome in the section's status label, chart
 * and table. Show builds the netlist, raises the previous run's cancel flag, bumps the generation
 * and starts the run. The worker posts its TRun back to the widget's thread, where Present drops
 * it unless its generation is still the newest, then Draw renders it. shown_ keeps the last
 * presented run so a palette change can redraw it, and running_ counts runs started but not yet
 * presented, which Idle reads.
 */
#include "ui/waveform_section.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "analysis/circuit_prediction.h"
#include "report/simulation_texts.h"
#include "simulation/netlist.h"
#include "simulation/transient.h"
#include "ui/analysis_charts.h"
#include "ui/report_table_widget.h"
#include "ui/window_view.h"

namespace {

// Three steady periods after the start: enough to see the ripple settle.
constexpr int kShownPeriods = 3;

}  // namespace

// The inputs a result came from, kept with it so Draw derives the closed-form and design-formula
// figures from the same design and delay.
struct TWaveformSection::TRun {
    TDesignState design;
    double delayNs;
    TSimulationResult result;
};

TWaveformSection::TWaveformSection(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Waveforms"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("WaveformStatus"));
    status_->setAccessibleName(QStringLiteral("Simulation status"));
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);
    bar->addWidget(status_, 1);
    copyNetlist_ = new QPushButton(QStringLiteral("Copy netlist"), this);
    copyNetlist_->setAccessibleName(QStringLiteral("Copy netlist"));
    copyNetlist_->setToolTip(QStringLiteral("The circuit as a SPICE netlist that ngspice -b runs as it is"));
    // Enabled by Show once a netlist could be built.
    copyNetlist_->setEnabled(false);
    connect(copyNetlist_, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(QString::fromStdString(netlist_)); });
    bar->addWidget(copyNetlist_);
    layout->addLayout(bar);
    plot_ = new QChartView(this);
    plot_->setRenderHint(QPainter::Antialiasing);
    plot_->setMinimumHeight(360);
    plot_->setFocusPolicy(Qt::NoFocus);
    plot_->setAccessibleName(QStringLiteral("Simulated inductor current"));
    ShowEmptyPlot();
    layout->addWidget(plot_);
    table_ = new TReportTableWidget(QStringLiteral("Simulated, closed form, design formulas"), this);
    layout->addWidget(table_);
    // No empty plot and table: they show once a simulation has run.
    plot_->hide();
    table_->hide();
}

TWaveformSection::~TWaveformSection() {
    // The worker holds its own copy of the flag, so it can still read it after the widget is gone.
    if (cancel_) cancel_->store(true);
}

void TWaveformSection::Show(const TDesignState& design, double delayNs) {
    const TCircuitParts parts = CircuitPartsOf(design);
    std::string netlist =
        CircuitPartsProblem(parts) == TCircuitPartsProblem::None ? BatchNetlist(parts, delayNs) : std::string();
    // The same circuit again (the analysis settings changed, not the design): nothing new to simulate.
    if (!netlist.empty() && netlist == netlist_ && generation_ > 0) return;
    netlist_ = std::move(netlist);
    if (cancel_) cancel_->store(true);  // the run before is stale now
    // Each run gets a fresh flag, so cancelling this one later leaves any newer run going.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    const unsigned generation = ++generation_;
    // Present decrements this for every run, stale ones too, so Idle holds only once all started
    // runs have come back.
    ++running_;
    copyNetlist_->setEnabled(!netlist_.empty());
    status_->setText(QStringLiteral("Simulating the circuit\u2026"));
    // The simulator serves one run at a time on its own thread; this thread only waits for it.
    QPointer<TWaveformSection> self(this);
    (void)QtConcurrent::run([self, generation, cancel = cancel_, design, delayNs, parts] {
        auto run = std::make_shared<TRun>(TRun{design, delayNs, {}});
        run->result = TSimulator().Run({parts, delayNs, kShownPeriods}, cancel.get());
        // With the widget gone there is nothing to present the result to.
        if (!self) return;
        // Queued onto the widget's thread; self is checked again because the widget may be
        // destroyed between posting and delivery.
        QMetaObject::invokeMethod(self, [self, generation, run] {
            if (self) self->Present(generation, run);
        }, Qt::QueuedConnection);
    });
}

void TWaveformSection::Present(unsigned generation, std::shared_ptr<const TRun> run) {
    --running_;
    // Example: two Show calls give generations 1 and 2; run 1 returning finds generation_ at 2 and
    // is dropped, with running_ going from 2 to 1.
    if (generation != generation_) return;  // a newer design is on its way
    shown_ = std::move(run);
    Draw();
    if (onShown) onShown();
}

void TWaveformSection::Draw() {
    const std::shared_ptr<const TRun> run = shown_;
    const TNumberFormat format = LocaleNumberFormat();
    // A failed run stays in shown_, so a palette change shows this message again.
    if (!run->result.ok) {
        status_->setText(QStringLiteral("No simulation: ") + QString::fromStdString(run->result.error));
        ShowEmptyPlot();
        table_->Clear();
        plot_->hide();
        table_->hide();
        return;
    }
    // The previous chart is deleted only after setChart has replaced it, so the view never holds a
    // deleted chart.
    QChart* old = plot_->chart();
    const TMeasured predicted = PredictedFigures(PredictCircuit(CircuitPartsOf(run->design), run->delayNs));
    const TMeasured ideal = IdealFigures(run->design);
    const std::shared_ptr<const TPlot> plot =
        SimulatedCurrentPlot(run->result.waveform, run->design, run->delayNs, format);
    plot_->setChart(CreateChart(*plot, LookOfPalette()));
    plot_->setAccessibleDescription(QString::fromStdString(plot->words));
    table_->Show(SimulationTable(run->result.measured, predicted, ideal, format));
    status_->setText(QStringLiteral("Simulated in ngspice over %1 steady periods.").arg(run->result.measured.periods));
    plot_->show();
    table_->show();
    delete old;
}

void TWaveformSection::ShowEmptyPlot() {
    // In the theme's colours, not the toolkit's default white.
    QChart* old = plot_->chart();
    plot_->setChart(CreateEmptyChart(plot_->accessibleName(), LookOfPalette()));
    delete old;
}

void TWaveformSection::changeEvent(QEvent* event) {
    // A new desktop theme: the plot takes colours readable on it.
    const bool newPalette =
        event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange;
    if (newPalette && shown_) Draw();
    // Without a presented run, only the empty chart is rebuilt in the new colours.
    if (newPalette && !shown_ && plot_) ShowEmptyPlot();
    QWidget::changeEvent(event);
}
