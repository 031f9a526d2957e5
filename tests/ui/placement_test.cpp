// Where the window goes on its screen, and a screen too small for it: the
// window fits the available area and every control can still be reached.
// Run on the default offscreen screen and on small ones (a screen file and
// QT_SCALE_FACTOR given by the test's environment).

#include <QApplication>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include "ui/client_scroll_area.h"
#include "ui/form1.h"
#include "ui/layout_table.h"
#include "tests/ui/window_driver.h"
#include "ui/window_placement.h"
#include "ui/analysis_placement.h"

Q_DECLARE_METATYPE(QMargins)

namespace {

TClientScrollArea* ScrollArea() { return Form1->findChild<TClientScrollArea*>(); }

// The part of the client area that the window shows, in global coordinates.
QRect ShownPart() {
    QWidget* viewport = ScrollArea()->viewport();
    return QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
}

QRect GlobalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// A window as short as on a very small screen, whatever the screen here.
void ShortenWindow() {
    Form1->setFixedSize(497 + Form1->ScrollBarExtent(), 300);
    // A window manager resizes the window in its own time.
    QTRY_COMPARE(ScrollArea()->viewport()->height(), 300);
}

QString Describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class TPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { CloseWindow(); }

    // The analysis window beside the main window where the screen holds
    // both (narrowed to its minimum if need be), else over the least of the
    // main window's fields; always inside the available area.
    void analysisWindowPlace_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("mainFrame");
        QTest::addColumn<QRect>("expected");
        // main window 850 x 700 with its fields at x 50..800 of it
        QTest::newRow("wide screen, main centred: beside, right, narrowed")
            << QRect(0, 0, 2560, 1400) << QRect(855, 350, 850, 700) << QRect(1713, 350, 847, 900);
        QTest::newRow("main at the left edge: beside, right, whole")
            << QRect(0, 0, 2560, 1400) << QRect(0, 0, 850, 700) << QRect(858, 0, 1150, 900);
        QTest::newRow("main at the right edge: beside, left")
            << QRect(0, 0, 1920, 1160) << QRect(1070, 100, 850, 700) << QRect(0, 100, 1062, 900);
        QTest::newRow("1920 wide, main centred: over its right part, at the screen's right edge")
            << QRect(0, 0, 1920, 1160) << QRect(535, 230, 850, 700) << QRect(770, 230, 1150, 900);
        QTest::newRow("small screen: the whole area, the top left")
            << QRect(0, 0, 1024, 600) << QRect(0, 0, 850, 600) << QRect(0, 0, 1024, 600);
    }
    void analysisWindowPlace() {
        QFETCH(QRect, available);
        QFETCH(QRect, mainFrame);
        QFETCH(QRect, expected);
        const QRect fields = mainFrame.adjusted(50, 60, -50, -300);
        const QRect place = AnalysisWindowPlace({available, mainFrame, fields, QSize(1150, 900), 760});
        QCOMPARE(place, expected);
        QVERIFY(available.contains(place));
    }

    // The arithmetic, with the frames that window managers report.
    void placement_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("position");
        const QSize whole(497, 684);
        QTest::newRow("no frame") << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 1080) << QMargins()  //
                                  << whole << QPoint(711, 198);
        QTest::newRow("title bar, odd remainders truncated")
            << QRect(0, 0, 1280, 1024) << QRect(0, 0, 1280, 1024) << QMargins(4, 24, 4, 4)  //
            << whole << QPoint(387, 156);
        QTest::newRow("second screen to the right")
            << QRect(1920, 0, 1366, 768) << QRect(1920, 0, 1366, 768) << QMargins(2, 2, 2, 2)  //
            << whole << QPoint(1920 + 432, 40);
        QTest::newRow("centred frame would reach under a top panel")
            << QRect(0, 0, 1366, 768) << QRect(0, 32, 1366, 736) << QMargins(1, 30, 1, 1)  //
            << whole << QPoint(433, 32);
        QTest::newRow("too low: scrolls, one bar wider")
            << QRect(0, 0, 1024, 600) << QRect(0, 0, 1024, 600) << QMargins(2, 2, 2, 2)  //
            << QSize(511, 596) << QPoint(254, 0);
        QTest::newRow("scale 2 on 1280 x 1024 with a panel")
            << QRect(0, 0, 640, 512) << QRect(0, 27, 640, 485) << QMargins(4, 24, 4, 4)  //
            << QSize(511, 457) << QPoint(60, 27);
        QTest::newRow("too narrow: both bars")
            << QRect(0, 0, 400, 300) << QRect(0, 0, 400, 300) << QMargins()  //
            << QSize(400, 300) << QPoint(0, 0);
        QTest::newRow("too narrow for the content only beside a left panel")
            << QRect(0, 0, 800, 700) << QRect(400, 0, 400, 700) << QMargins()  //
            << QSize(400, 698) << QPoint(400, 1);
    }
    void placement() {
        QFETCH(QRect, screen);
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QSize, client);
        QFETCH(QPoint, position);
        const TPlacement placed = PlacementFor(screen, available, frame, QSize(497, 684), 14);
        QCOMPARE(placed.client, client);
        QCOMPARE(placed.framePosition, position);
    }

    // On this screen: the frame inside the available area, the whole client
    // area where that holds it, and every control reachable by scrolling.
    void everyControlInReach() {
        StartWindow();
        // A window manager frames the window and moves it in its own time.
        const QRect available = Form1->screen()->availableGeometry();
        QTRY_VERIFY2(available.contains(Form1->windowHandle()->frameGeometry()),
                     qPrintable(Describe(Form1->windowHandle()->frameGeometry()) + QStringLiteral(" in ") +
                                Describe(available)));
        const QSize room = available.size().shrunkBy(Form1->windowHandle()->frameMargins());
        if (room.width() >= 497 && room.height() >= 684) QCOMPARE(Form1->size(), QSize(497, 684));
        QCOMPARE(Form1->ClientArea()->size(), QSize(497, 684));
        for (const TControlSpec& laid : LayoutControls()) {
            QWidget* control = Form1->findChild<QWidget*>(QString::fromLatin1(laid.name));
            ScrollIntoView(control);
            const QRect rect = GlobalRect(control).intersected(GlobalRect(Form1->ClientArea()));
            QVERIFY2(ShownPart().contains(rect) && available.contains(rect),
                     qPrintable(QString::fromLatin1(laid.name) + QStringLiteral(" at ") + Describe(rect)));
        }
        // End is hit where it is shown, and ends the program.
        Click(Form1->EndeButton);
        QVERIFY(!Form1->isVisible());
    }

    // Tab and Shift+Tab bring the focused control into view.
    void focusScrollsIntoView() {
        StartWindow();
        ShortenWindow();
        for (Qt::KeyboardModifier direction : {Qt::NoModifier, Qt::ShiftModifier}) {
            for (int k = 0; k < 7; ++k) {
                Key(Qt::Key_Tab, direction);
                QWidget* focus = QApplication::focusWidget();
                QVERIFY2(ShownPart().contains(GlobalRect(focus)),
                         qPrintable(focus->objectName() + QStringLiteral(" at ") + Describe(GlobalRect(focus)) +
                                    QStringLiteral(", shown ") + Describe(ShownPart())));
            }
        }
        // An arrow key on a device button moves the focus, and the selection, in view.
        ScrollIntoView(Form1->EndeButton);
        Form1->RadioButton1->setFocus(Qt::OtherFocusReason);
        Key(Qt::Key_Down);
        QVERIFY(Form1->RadioButton2->isChecked());
        QVERIFY(ShownPart().contains(GlobalRect(Form1->RadioButton2)));
    }

    // A device button half scrolled out of view becomes selected by a click
    // on its visible half: the press that focuses it must not scroll it away
    // from under the pointer before the release.
    void clickOnHalfHiddenButton() {
        StartWindow();
        ShortenWindow();
        QScrollBar* bar = ScrollArea()->verticalScrollBar();
        const int halfHidden = Form1->RadioButton2->y() + 7;
        bar->setValue(halfHidden);
        const QPoint visibleHalf(Form1->RadioButton2->width() / 4, 11);
        QVERIFY(ShownPart().contains(Form1->RadioButton2->mapToGlobal(visibleHalf)));
        Click(Form1->RadioButton2, visibleHalf);
        QVERIFY(Form1->RadioButton2->isChecked());
        QCOMPARE(DesignState.device, 2);
        QCOMPARE(bar->value(), halfHidden);
    }
};

QTEST_MAIN(TPlacementTest)
#include "placement_test.moc"
