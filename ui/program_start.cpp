#include "ui/program_start.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyleFactory>
#include <QSvgRenderer>

#include "ui/analysis_tools.h"
#include "design/design_state.h"
#include "ui/form1.h"
#include "design/start_state.h"
#include "ui/window_placement.h"

namespace {

constexpr const char* kApplicationTitle = "RIV320o Quenlor";

// The icon drawn sharply at the sizes a desktop asks for.
QIcon ProgramIcon() {
    QSvgRenderer svg(QStringLiteral(":/assets/icon.svg"));
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

void PrepareApplication(QApplication& app) {
    Q_INIT_RESOURCE(quenlor_assets);
    // Not the display name: Qt would append that to the window's caption.
    app.setApplicationName(QString::fromLatin1(kApplicationTitle));
    // Lets a desktop match the window to its installed entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.dodidu.Quenlor"));
    // One look on every desktop, so the layout's sizes hold everywhere.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setWindowIcon(ProgramIcon());
}

TForm1* CreateMainWindow() {
    Form1 = new TForm1;
    Form1->setWindowIcon(QApplication::windowIcon());
    WriteStartTexts(DesignState, Form1->View());
    InstallAnalysisTools(*Form1);
    return Form1;
}

void ShowMainWindow(TForm1& form) {
    // The native window is created first so that its frame counts where the
    // platform knows it in advance; where it learns it only after show (X11),
    // the window is placed again once.
    form.winId();
    PlaceOnScreen(form);
    form.u_led->setFocus(Qt::OtherFocusReason);
    form.u_led->selectAll();
    form.show();
    PlaceAgainWhenFramed(form);
}
