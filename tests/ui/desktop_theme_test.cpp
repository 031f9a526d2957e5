// The main window looks the same on light and dark desktops: its captions
// stand on the picture's white and its fields and result labels on fixed
// light colours, so it keeps its own light palette. Run on the offscreen
// platform (a dark palette given to the application here) and under Xvfb
// with the GTK platform theme in its dark variant (the palette given from
// outside).

#include <QApplication>
#include <QDir>
#include <QStyleHints>
#include <QTest>
#include <cmath>

#include "ui/form1.h"
#include "ui/layout_table.h"
#include "tests/ui/window_driver.h"

namespace {

bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

// Palettes as desktops give them; the dark one with a dark tool-tip colour
// too, as some themes have.
QPalette DarkDesktop() {
    QPalette dark(QColor(240, 240, 240), QColor(50, 50, 50), QColor(75, 75, 75), QColor(33, 33, 33),
                  QColor(38, 38, 38), QColor(240, 240, 240), QColor(255, 255, 255), QColor(36, 36, 36),
                  QColor(50, 50, 50));
    dark.setColor(QPalette::ToolTipBase, QColor(49, 54, 59));
    dark.setColor(QPalette::ToolTipText, QColor(240, 240, 240));
    dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
    dark.setColor(QPalette::HighlightedText, QColor(240, 240, 240));
    return dark;
}

QPalette LightDesktop() { return QPalette(QColor(239, 239, 239)); }

// Relative luminance and contrast ratio as the web's accessibility
// guidelines define them.
double Luminance(const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage StartWindowGrab() {
    StartWindow();
    QTest::qWait(20);
    const QImage image = Form1->grab().toImage();
    CloseWindow();
    return image;
}

}  // namespace

class TDesktopThemeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A steady text cursor, so that two grabs can be compared.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        if (qEnvironmentVariable("GTK_THEME").endsWith(QLatin1String(":dark")))
            QVERIFY2(IsDark(QApplication::palette()), "the desktop theme gave the application no dark palette");
    }
    void cleanup() {
        CloseWindow();
        QApplication::setPalette(QPalette());
    }

    // The start window pixel for pixel as under the other kind of desktop.
    void sameLookOnLightAndDarkDesktops() {
        const bool darkDesktop = IsDark(QApplication::palette());
        StartWindowGrab();  // the first rendering of the picture's gradients differs by a shade
        const QImage asGiven = StartWindowGrab();
        QApplication::setPalette(darkDesktop ? LightDesktop() : DarkDesktop());
        const QImage other = StartWindowGrab();
        QCOMPARE(asGiven.size(), other.size());
        if (asGiven != other) {
            const QDir here(QCoreApplication::applicationDirPath());
            asGiven.save(here.filePath(QStringLiteral("desktop-theme-as-given.png")));
            other.save(here.filePath(QStringLiteral("desktop-theme-other.png")));
        }
        QVERIFY2(asGiven == other, "the window looks different under a light and a dark desktop palette "
                                   "(both grabs saved beside the test)");
    }

    // Text on every entry field, result label and caption over the picture,
    // and selected text, reads at 4.5:1 or more on a dark desktop.
    void readableOnADarkDesktop() {
        if (!IsDark(QApplication::palette())) QApplication::setPalette(DarkDesktop());
        StartWindow();
        QVERIFY2(IsDark(QApplication::palette()), "the window changed the palette of the whole application");
        for (const TControlSpec& laid : LayoutControls()) {
            const QWidget* w = Form1->findChild<QWidget*>(QString::fromLatin1(laid.name));
            const QPalette& p = w->palette();
            double contrast = 21;
            switch (laid.kind) {
                case TControlKind::EntryField:
                    contrast = std::min(Contrast(p.color(QPalette::Text), p.color(QPalette::Base)),
                                        Contrast(p.color(QPalette::HighlightedText), p.color(QPalette::Highlight)));
                    break;
                case TControlKind::ResultLabel:
                    contrast = Contrast(p.color(QPalette::WindowText), p.color(QPalette::Window));
                    break;
                case TControlKind::CaptionLabel:  // transparent on the picture's white
                    contrast = Contrast(p.color(QPalette::WindowText), Qt::white);
                    break;
                default: continue;
            }
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(QLatin1String(laid.name)).arg(contrast)));
        }
    }
};

QTEST_MAIN(TDesktopThemeTest)
#include "desktop_theme_test.moc"
