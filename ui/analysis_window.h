#pragma once
// The design analysis window ("Design analysis - RIV320o Quenlor"): a
// separate, resizable top-level window with the settings of the analysis,
// the plots against V_in, the worst case with the checks and the
// sensitivity, and the parts to buy with a "Use" button for each. It only
// shows what the analysis library computed; the tools decide when.

#include <QAction>
#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "analysis/design_analysis.h"
#include "report/plot.h"
#include "ui/report_table_widget.h"
#include "report/setting_texts.h"
#include "design/view.h"

class QChartView;
class QGridLayout;
class QLineEdit;

inline constexpr std::array<TPlotId, 7> kWindowPlots{
    TPlotId::SwitchingFrequency, TPlotId::DutyCycle, TPlotId::Efficiency, TPlotId::LedCurrent,
    TPlotId::TornadoLedCurrent, TPlotId::TornadoFrequency, TPlotId::TornadoEfficiency};

class TAnalysisWindow final : public QWidget {
public:
    // actions: the design tools (copy, save), offered as buttons and keys here too.
    explicit TAnalysisWindow(const QList<QAction*>& actions);
    ~TAnalysisWindow() override;

    TSettingTexts SettingTexts() const;
    // The defaults that empty settings stand for, for this design.
    void ShowDefaultsFor(const TDesignState& nominal);

    // The tables at once, the plots over the next turns of the event loop.
    void ShowAnalysis(std::shared_ptr<const TDesignAnalysis> run);
    // Whether every plot shows the newest analysis.
    bool PlotsDone() const { return plotsDrawn_ == plotGeneration_; }
    // Settings the analysis cannot take: the sentence, and nothing stale.
    void ShowProblem(const QString& sentence);
    void ShowComputing();

    // A settings field was left or Enter pressed in it with a changed text.
    std::function<void()> onSettingsChanged;
    // A "Use" button: the candidate's text for the field.
    std::function<void(TEntryField field, const QString& text)> onUse;

    TReportTableWidget* Table(const QString& name) const;
    QChartView* Plot(TPlotId plot) const;
    QLabel* Status() const { return status_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* BuildSettings();
    QWidget* BuildContent();
    void ShowUseButtons(const std::vector<TCandidate>& candidates, const TDesignState* nominal);
    // One plot per turn of the event loop, so that no keystroke waits for all.
    void ShowPlots(std::shared_ptr<const TDesignAnalysis> run);
    void ShowPlotsFrom(unsigned generation, std::shared_ptr<const TDesignAnalysis> run, std::size_t next);
    void ClearPlots();

    QLabel* status_ = nullptr;
    std::array<QLineEdit*, kSettingFieldCount> settings_{};
    TSettingTexts applied_;
    std::array<QChartView*, kWindowPlots.size()> plots_{};
    TReportTableWidget *worstCase_ = nullptr, *checks_ = nullptr, *stresses_ = nullptr, *parts_ = nullptr;
    QGridLayout* useButtons_ = nullptr;
    QLabel* lossesNote_ = nullptr;
    std::shared_ptr<const TDesignAnalysis> shown_;
    unsigned plotGeneration_ = 0;
    unsigned plotsDrawn_ = 0;  // the generation whose last plot is drawn
};
