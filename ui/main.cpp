// quenlor: the design calculator's window; ends with status 0 when the
// window is closed. With arguments it opens no window: --help, --version,
// or --report FILE.pdf (ui/program_command_line.h).

#include <QApplication>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ui/display_check.h"
#include "ui/form1.h"
#include "ui/program_command_line.h"
#include "ui/program_start.h"

int main(int argc, char** argv) {
    if (argc > 1) return RunProgramCommandLine(std::vector<std::string>(argv + 1, argv + argc), argv[0]);
    if (!DisplayNamed()) {
        std::cerr << NoDisplayLine("neither DISPLAY nor WAYLAND_DISPLAY is set") << '\n';
        return 1;
    }
    int qtArgc = 1;  // Qt's own options are not taken either
    std::optional<TDisplayFailureGuard> guard(std::in_place);
    QApplication app(qtArgc, argv);
    guard.reset();
    PrepareApplication(app);
    CreateMainWindow();
    ShowMainWindow(*Form1);
    const int status = app.exec();
    delete Form1;
    Form1 = nullptr;
    return status;
}
