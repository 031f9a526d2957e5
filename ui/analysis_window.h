#pragma once
// The design analysis window ("Design analysis - RIV320o Quenlor"): a
// separate, resizable top-level window with the settings of the analysis,
// the plots against V_in, the worst case with the checks and the
// sensitivity, the part stresses and the parts to buy with a "Use" button
// for each, and the waveforms of the circuit simulation. It only shows
// what the analysis and simulation libraries computed; the tools decide
// when. Escape and Ctrl+W close it.

#include <QAction>
#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "analysis/design_analysis.h"
#include "design/view.h"
#include "report/bill_of_materials.h"
#include "report/plot.h"
#include "report/setting_texts.h"
#include "ui/analysis_settings_panel.h"
#include "ui/report_table_widget.h"
#include "ui/waveform_section.h"

class QChartView;
class QGridLayout;

inline constexpr std::array<TPlotId, 7> kWindowPlots{
    TPlotId::SwitchingFrequency, TPlotId::DutyCycle, TPlotId::Efficiency, TPlotId::LedCurrent,
    TPlotId::TornadoLedCurrent, TPlotId::TornadoFrequency, TPlotId::TornadoEfficiency};

class TAnalysisWindow final : public QWidget {
public:
    // actions: the design tools (copy, save), offered as buttons and keys here too.
    explicit TAnalysisWindow(const QList<QAction*>& actions);
    ~TAnalysisWindow() override;

    TSettingTexts SettingTexts() const { return settings_->Texts(); }
    TAnalysisSettingsPanel& Settings() const { return *settings_; }
    // The defaults that empty settings stand for, for this design.
    void ShowDefaultsFor(const TAnalysisSettings& defaults) { settings_->ShowDefaultsFor(defaults); }

    // The tables at once, the plots over the next turns of the event loop.
    void ShowAnalysis(std::shared_ptr<const TDesignAnalysis> run);
    // The ratings to buy with these margins.
    void ShowMargins(const TRatingMargins& margins);
    // Whether every plot shows the newest analysis.
    bool PlotsDone() const { return plotsDrawn_ == plotGeneration_; }
    // Settings the analysis cannot take: the refused field marked with the
    // sentence, the status saying so. What is shown stays, as the results of
    // the settings last taken.
    void ShowProblem(std::optional<TSettingField> field, const QString& sentence);
    void ShowComputing();

    // A settings field was left or Enter pressed in it with a changed text.
    std::function<void()> onSettingsChanged;
    std::function<void()> onMarginsChanged;
    // A "Use" button: the candidate's text for the field.
    std::function<void(TEntryField field, const QString& text)> onUse;

    TReportTableWidget* Table(const QString& name) const;
    QChartView* Plot(TPlotId plot) const;
    QLabel* Status() const { return status_; }
    TWaveformSection* Waveforms() const { return waveforms_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* BuildContent();
    void ShowUseButtons(const std::vector<TCandidate>& candidates, const TDesignState* nominal);
    // One plot per turn of the event loop, so that no keystroke waits for all.
    void ShowPlots(std::shared_ptr<const TDesignAnalysis> run);
    void ShowPlotsFrom(unsigned generation, std::shared_ptr<const TDesignAnalysis> run, std::size_t next);
    // Empty plots in the colours of the desktop's theme.
    void ShowEmptyPlots();

    QLabel* status_ = nullptr;
    TAnalysisSettingsPanel* settings_ = nullptr;
    std::array<QChartView*, kWindowPlots.size()> plots_{};
    TReportTableWidget *worstCase_ = nullptr, *checks_ = nullptr, *stresses_ = nullptr, *parts_ = nullptr,
                       *ratings_ = nullptr;
    QGridLayout* useButtons_ = nullptr;
    TWaveformSection* waveforms_ = nullptr;
    std::shared_ptr<const TDesignAnalysis> shown_;
    TRatingMargins margins_;
    unsigned plotGeneration_ = 0;
    unsigned plotsDrawn_ = 0;  // the generation whose last plot is drawn
};
