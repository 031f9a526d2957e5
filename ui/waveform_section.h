#pragma once
// The "Waveforms" section of the analysis window: the designed circuit run
// in the embedded circuit simulator, from start-up through three steady
// periods — the inductor current with the comparator's threshold currents
// and the switch's on-time — and the measured figures beside the closed
// form and the design formulas, with "Copy netlist". The simulation runs
// off the user-interface thread; a newer design drops the run before it.
// Without the simulator's library the section says so in one line.

#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>

#include "design/design_state.h"

class QChartView;
class QLabel;
class QPushButton;
class TReportTableWidget;

class TWaveformSection final : public QWidget {
public:
    explicit TWaveformSection(QWidget* parent);
    ~TWaveformSection() override;

    // Simulates the design with the comparator delay (ns).
    void Show(const TDesignState& design, double delayNs);
    // Whether the newest simulation has been shown.
    bool Idle() const { return running_ == 0; }
    QLabel* Status() const { return status_; }
    QChartView* Plot() const { return plot_; }
    TReportTableWidget* Table() const { return table_; }

    // Called when a simulation's outcome is shown (for tests).
    std::function<void()> onShown;

protected:
    void changeEvent(QEvent* event) override;

private:
    struct TRun;
    void Present(unsigned generation, std::shared_ptr<const TRun> run);
    void Draw();
    void ShowEmptyPlot();

    QLabel* status_;
    QChartView* plot_;
    TReportTableWidget* table_;
    QPushButton* copyNetlist_;
    std::string netlist_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    unsigned generation_ = 0;
    int running_ = 0;
    std::shared_ptr<const TRun> shown_;
};
