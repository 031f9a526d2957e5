// The floor of the start-up benchmark: one empty window, quit at its first paint.

#include <QApplication>
#include <QWidget>

#include "bench/ui/first_paint_probe.h"

int main(int, char** argv) {
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QWidget window;
    window.resize(497, 684);
    QuitAtFirstPaint(window);
    window.show();
    return app.exec();
}
