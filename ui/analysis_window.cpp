#include "ui/analysis_window.h"

#include <QChartView>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/analysis_charts.h"
#include "report/analysis_tables.h"
#include "report/analysis_plots.h"
#include "report/analysis_text.h"
#include "report/display_names.h"
#include "ui/analysis_defaults.h"
#include "ui/window_view.h"

namespace {

constexpr const char* kTitle = "Design analysis - RIV320o Quenlor";

QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    label->setFont(font);
    label->setAccessibleName(text);
    return label;
}

QLabel* Note(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

TAnalysisWindow::TAnalysisWindow(const QList<QAction*>& actions) {
    setObjectName(QStringLiteral("AnalysisWindow"));
    setWindowTitle(QString::fromLatin1(kTitle));
    setAttribute(Qt::WA_QuitOnClose, false);  // closing the main window ends the program
    addActions(actions);

    auto* top = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    status_ = Note(this);
    status_->setObjectName(QStringLiteral("AnalysisStatus"));
    status_->setAccessibleName(QStringLiteral("Analysis status"));
    bar->addWidget(status_, 1);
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
    scroll->setWidget(BuildContent());
    top->addWidget(scroll, 1);

    const QRect screen = this->screen()->availableGeometry();
    resize(std::min(1150, screen.width() - 40), std::min(900, screen.height() - 60));
}

TAnalysisWindow::~TAnalysisWindow() {
    // ~QWidget hides the window, and a settings field that loses the focus
    // then would finish its edit into this window's members, gone by then.
    for (QLineEdit* edit : settings_) edit->disconnect(this);
}

QWidget* TAnalysisWindow::BuildSettings() {
    auto* box = new QGroupBox(QStringLiteral("Settings (applied when a field is left or Enter is pressed)"));
    auto* grid = new QGridLayout(box);
    const TSettingTexts defaults = DefaultSettingTexts(WindowAnalysisDefaults(TDesignState{}), LocaleNumberFormat());
    for (int k = 0; k < kSettingFieldCount; ++k) {
        const TSettingFieldInfo& info = SettingFieldInfo(static_cast<TSettingField>(k));
        const QString name = QString::fromUtf8(info.name), unit = QString::fromUtf8(info.unit);
        auto* edit = new QLineEdit(QString::fromStdString(defaults[k]), box);
        edit->setObjectName(QStringLiteral("setting ") + name);
        edit->setAccessibleName(name + QStringLiteral(" (") + unit + QStringLiteral(")"));
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
        auto* label = new QLabel(name, box);
        label->setBuddy(edit);
        // The ranges from and to side by side, then the other settings in pairs.
        const int pair = k < 6 ? k % 2 : 2 + (k - 6) % 2;
        const int row = k < 6 ? k / 2 : (k - 6) / 2, column = pair * 3;
        grid->addWidget(label, row, column, Qt::AlignRight);
        grid->addWidget(edit, row, column + 1);
        grid->addWidget(new QLabel(unit, box), row, column + 2);
        connect(edit, &QLineEdit::editingFinished, this, [this] {
            const TSettingTexts now = SettingTexts();
            if (now == applied_) return;
            applied_ = now;
            if (onSettingsChanged) onSettingsChanged();
        });
        settings_[k] = edit;
    }
    grid->setColumnStretch(12, 1);
    applied_ = defaults;
    return box;
}

QWidget* TAnalysisWindow::BuildContent() {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(BuildSettings());

    auto chartView = [this, content](TPlotId plot) {
        auto* view = new QChartView(content);
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumHeight(280);
        view->setFocusPolicy(Qt::TabFocus);  // a screen reader reads its description on the way
        view->setAccessibleName(QString::fromStdString(PlotTitle(plot)));
        plots_[static_cast<std::size_t>(plot)] = view;
        return view;
    };

    layout->addWidget(Heading(QStringLiteral("Against the supply voltage"), content));
    auto* supply = new QGridLayout;
    supply->addWidget(chartView(TPlotId::SwitchingFrequency), 0, 0);
    supply->addWidget(chartView(TPlotId::DutyCycle), 0, 1);
    supply->addWidget(chartView(TPlotId::Efficiency), 1, 0);
    supply->addWidget(chartView(TPlotId::LedCurrent), 1, 1);
    layout->addLayout(supply);

    layout->addWidget(Heading(QStringLiteral("Worst case"), content));
    worstCase_ = new TReportTableWidget(QStringLiteral("Worst case"), content);
    layout->addWidget(worstCase_);
    checks_ = new TReportTableWidget(QStringLiteral("Checks"), content);
    layout->addWidget(checks_);
    auto* tornado = new QHBoxLayout;
    for (TPlotId plot : {TPlotId::TornadoLedCurrent, TPlotId::TornadoFrequency, TPlotId::TornadoEfficiency})
        tornado->addWidget(chartView(plot));
    layout->addLayout(tornado);

    layout->addWidget(Heading(QStringLiteral("Parts to buy"), content));
    stresses_ = new TReportTableWidget(QStringLiteral("Part stresses"), content);
    layout->addWidget(stresses_);
    parts_ = new TReportTableWidget(QStringLiteral("Parts to buy"), content);
    layout->addWidget(parts_);
    useButtons_ = new QGridLayout;
    layout->addLayout(useButtons_);
    lossesNote_ = Note(content);
    lossesNote_->setText(QString::fromUtf8(kLossesNote));
    layout->addWidget(lossesNote_);
    layout->addStretch(1);
    return content;
}

TSettingTexts TAnalysisWindow::SettingTexts() const {
    TSettingTexts texts;
    for (int k = 0; k < kSettingFieldCount; ++k) texts[k] = settings_[k]->text().trimmed().toStdString();
    return texts;
}

void TAnalysisWindow::ShowDefaultsFor(const TDesignState& nominal) {
    for (int k = 0; k < kSettingFieldCount; ++k)
        settings_[k]->setPlaceholderText(
            QString::fromStdString(SettingPlaceholder(static_cast<TSettingField>(k), WindowAnalysisDefaults(nominal), LocaleNumberFormat())));
}

void TAnalysisWindow::ShowAnalysis(std::shared_ptr<const TDesignAnalysis> run) {
    shown_ = std::move(run);
    const TDesignAnalysis& r = *shown_;
    const TNumberFormat format = LocaleNumberFormat();
    status_->setText(QString::fromStdString(AnalysisStatusText(r, format)));
    worstCase_->Show(WorstCaseTable(r.worstCase, format));
    checks_->Show(ChecksTable(r, format));
    stresses_->Show(StressTable(r.worstCase, format));
    parts_->Show(PartsTable(r.parts, r.nominal, r.settings.currentAccuracy, format));
    ShowUseButtons(r.parts.candidates, &r.nominal);
    ShowPlots(shown_);
}

void TAnalysisWindow::ShowProblem(const QString& sentence) {
    shown_.reset();
    status_->setText(QStringLiteral("The analysis cannot run: ") + sentence + QStringLiteral("."));
    for (TReportTableWidget* table : {worstCase_, checks_, stresses_, parts_}) table->Clear();
    ShowUseButtons({}, nullptr);
    ClearPlots();
}

void TAnalysisWindow::ShowComputing() { status_->setText(QStringLiteral("Computing the analysis\u2026")); }

void TAnalysisWindow::ShowUseButtons(const std::vector<TCandidate>& candidates, const TDesignState*) {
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
    int column[2] = {1, 1};
    for (const TCandidate& c : candidates) {
        if (!c.enterable) continue;
        const TEntryField field = kDesignOptions[c.option].field;
        const int row = field == TEntryField::r_sense ? 0 : 1;
        if (column[row] == 1)
            useButtons_->addWidget(
                new QLabel(row == 0 ? QStringLiteral("Use as sense resistor R_sense:") : QStringLiteral("Use as inductance L:")),
                row, 0);
        const QString text = QString::fromStdString(c.text);
        auto* button = new QPushButton(QStringLiteral("Use ") + text);
        button->setAccessibleName(QStringLiteral("Use ") + text);
        button->setAccessibleDescription(QStringLiteral("Enters ") + text + QStringLiteral(" as ") +
                                         QString::fromUtf8(DisplayName(field).data(), DisplayName(field).size()) +
                                         QStringLiteral(" in the main window"));
        button->setToolTip(button->accessibleDescription());
        connect(button, &QPushButton::clicked, this, [this, field, text] {
            if (onUse) onUse(field, text);
        });
        useButtons_->addWidget(button, row, column[row]++);
        button->show();  // at once, not when the layout next runs: Tab finds it
    }
    useButtons_->setColumnStretch(std::max(column[0], column[1]), 1);
}

void TAnalysisWindow::ShowPlots(std::shared_ptr<const TDesignAnalysis> run) {
    ShowPlotsFrom(++plotGeneration_, std::move(run), 0);
}

void TAnalysisWindow::ShowPlotsFrom(unsigned generation, std::shared_ptr<const TDesignAnalysis> run,
                                    std::size_t next) {
    if (generation != plotGeneration_) return;
    if (next == kWindowPlots.size()) {
        plotsDrawn_ = generation;
        return;
    }
    const TPlotId plot = kWindowPlots[next];
    QChartView* view = plots_[static_cast<std::size_t>(plot)];
    QChart* old = view->chart();
    const std::shared_ptr<const TPlot> description = AnalysisPlot(plot, *run, LocaleNumberFormat());
    view->setChart(CreateChart(*description, LookOfPalette()));
    delete old;
    // The plot in words, as the reports print it.
    view->setAccessibleDescription(QString::fromStdString(description->words));
    QTimer::singleShot(0, this, [this, generation, run, next] { ShowPlotsFrom(generation, run, next + 1); });
}

void TAnalysisWindow::ClearPlots() {
    plotsDrawn_ = ++plotGeneration_;
    for (QChartView* view : plots_) {
        QChart* old = view->chart();
        view->setChart(new QChart);
        delete old;
        view->setAccessibleDescription({});
    }
}

void TAnalysisWindow::changeEvent(QEvent* event) {
    // A new desktop theme: the plots take colours readable on it.
    const bool newPalette =
        event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange;
    if (newPalette && shown_) ShowPlots(shown_);
    QWidget::changeEvent(event);
}

TReportTableWidget* TAnalysisWindow::Table(const QString& name) const {
    for (TReportTableWidget* table : {worstCase_, checks_, stresses_, parts_})
        if (table->accessibleName() == name) return table;
    return nullptr;
}

QChartView* TAnalysisWindow::Plot(TPlotId plot) const { return plots_[static_cast<std::size_t>(plot)]; }
