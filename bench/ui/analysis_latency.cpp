// How long a pass in the main window keeps the user waiting when the
// analysis window is open: the real window, driven by key strokes.
//
//   pass:   Tab out of u_in after typing a new V_in (exit rule, pass, the
//           analysis run started off the user-interface thread);
//   shown:  from that Tab until the analysis window shows the new design;
//   update: the user-interface thread's share of that: the tables and the
//           first plot at once,
//   plot:   then each further plot in a turn of the event loop of its own.
//
// A keystroke waits for at most the longest of pass, update and plot; each
// must stay within one frame (16 ms). Run on the offscreen platform: prints
// medians and maxima.

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "ui/analysis_tools.h"
#include "ui/form1.h"
#include "ui/program_start.h"

namespace {

double Milliseconds(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e6; }

void Report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-8s median %7.3f ms   max %7.3f ms   (%zu runs)\n", what, ms[ms.size() / 2], ms.back(), ms.size());
}

void Type(const char* text) {
    for (const char* c = text; *c; ++c)
        QTest::keyClick(Form1->windowHandle(), static_cast<Qt::Key>(QTest::asciiToKey(*c)), Qt::NoModifier);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareApplication(app);
    CreateMainWindow();
    ShowMainWindow(*Form1);
    TAnalysisTools& tools = *AnalysisToolsOf(*Form1);
    tools.OpenAnalysis();
    tools.Runner().WaitUntilIdle();
    Form1->activateWindow();
    if (!QTest::qWaitForWindowActive(Form1)) return 1;

    const int runs = argc > 1 ? std::atoi(argv[1]) : 40;
    std::vector<double> pass, shown, update, plot;
    const char* supplies[] = {"10", "15", "8.5", "19"};
    for (int k = 0; k < runs; ++k) {
        // Into u_in from Lin (Shift+Tab), so that Tab leaves u_in again.
        QTest::keyClick(Form1->windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
        if (QApplication::focusWidget() != Form1->u_in) Form1->u_in->setFocus(Qt::TabFocusReason);
        Type(supplies[k % 4]);
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(Form1->windowHandle(), Qt::Key_Tab);
        pass.push_back(Milliseconds(timer));
        tools.Runner().WaitUntilIdle();
        shown.push_back(Milliseconds(timer));

        QElapsedTimer showing;
        showing.start();
        tools.Window()->ShowAnalysis(tools.ShownShared());
        update.push_back(Milliseconds(showing));
        while (!tools.Window()->PlotsDone()) {
            QElapsedTimer turn;
            turn.start();
            QCoreApplication::processEvents();
            plot.push_back(Milliseconds(turn));
        }
    }
    Report("pass", pass);
    Report("shown", shown);
    Report("update", update);
    Report("plot", plot);
    delete Form1;
    return 0;
}
