// Starts the real window exactly as quenlor does and quits at its first paint.

#include <QApplication>

#include "bench/ui/first_paint_probe.h"
#include "ui/form1.h"
#include "ui/program_start.h"

int main(int, char** argv) {
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    PrepareApplication(app);
    CreateMainWindow();
    QuitAtFirstPaint(*Form1);
    ShowMainWindow(*Form1);
    const int status = app.exec();
    delete Form1;
    return status;
}
