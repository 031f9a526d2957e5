#include "bench/ui/first_paint_probe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Peak resident set size of this process in KiB.
long PeakRssKib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

void Report() {
    const char* t0 = std::getenv("QUENLOR_BENCH_T0");
    const long long elapsedUs = t0 ? (NowNs() - std::atoll(t0)) / 1000 : -1;
    std::printf("first_paint_us=%lld peak_rss_kib=%ld\n", elapsedUs, PeakRssKib());
    std::fflush(stdout);
}

class TFirstPaintFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Measured once the paint has been delivered and flushed.
            QTimer::singleShot(0, qApp, [] {
                Report();
                QApplication::quit();
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

void QuitAtFirstPaint(QWidget& window) {
    // The window itself may get no paint event where its children cover it.
    auto* filter = new TFirstPaintFilter(&window);
    window.installEventFilter(filter);
    for (QWidget* child : window.findChildren<QWidget*>()) child->installEventFilter(filter);
}
