// quenlor: the design calculator's window. Reads no options, variables or
// files; ends with status 0 when the window is closed.

#include <QApplication>

#include "ui/form1.h"
#include "ui/program_start.h"

int main(int, char** argv) {
    int qtArgc = 1;  // the program takes no command-line options
    QApplication app(qtArgc, argv);
    PrepareApplication(app);
    CreateMainWindow();
    ShowMainWindow(*Form1);
    const int status = app.exec();
    delete Form1;
    Form1 = nullptr;
    return status;
}
