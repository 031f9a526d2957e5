// The main window as built from its layout, and its start state.

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>

#include "ui/form1.h"
#include "ui/layout_table.h"
#include "design/start_state.h"
#include "ui/window_colours.h"
#include "tests/ui/window_driver.h"
#include "ui/window_fonts.h"

namespace {

// findChild searches all descendants of Form1 by object name, not only the client area, and
// returns null when no widget has that name.
QWidget* Control(const char* name) { return Form1->findChild<QWidget*>(QString::fromLatin1(name)); }

// The label kinds whose width only has a lower bound (their text's advance) in controlsAsLaidOut,
// instead of the layout's exact width.
bool IsLabelKind(TControlKind kind) {
    return kind == TControlKind::TextLabel || kind == TControlKind::CaptionLabel || kind == TControlKind::ResultLabel;
}

// The classes are tried in turn; any other widget gives an empty string, so callers must skip
// kinds whose text cannot be read this way.
QString CaptionOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(w)) return frame->title();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    return {};
}

}  // namespace

// Each test function builds its own window with StartWindow, and cleanup closes it again, so no
// state carries over from one function to the next.
class TLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function, failed ones too, so the next StartWindow never finds a
    // window still open.
    void cleanup() { CloseWindow(); }

    void windowFrame() {
        StartWindow();
        QCOMPARE(Form1->objectName(), QStringLiteral("Form1"));
        QCOMPARE(Form1->windowTitle(), QStringLiteral("RIV320o Quenlor - English Version"));
        QCOMPARE(QApplication::applicationName(), QStringLiteral("RIV320o Quenlor"));
        // Equal minimum and maximum sizes make the window impossible to resize.
        QCOMPARE(Form1->ClientArea()->size(), QSize(497, 684));  // the window's too, where the screen holds it
        QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
        QVERIFY(!(Form1->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(Form1->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(Form1->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!Form1->windowIcon().isNull());
        QVERIFY(!QApplication::windowIcon().isNull());
        // Centred by the outer size; a window manager frames the window and
        // moves it in its own time.
        const QRect screen = Form1->screen()->geometry();
        // Compares the frame geometry, which includes the decorations, with the screen's centre.
        // The expected corner is clamped at 0 when the frame is larger than the screen, and ±1
        // allows for the integer halving. For example, a 1920-wide screen and a 509-wide frame
        // expect left = 705.
        auto centred = [&screen] {
            const QRect frame = Form1->windowHandle()->frameGeometry();
            return std::abs(frame.left() - std::max(0, (screen.width() - frame.width()) / 2)) <= 1 &&
                   std::abs(frame.top() - std::max(0, (screen.height() - frame.height()) / 2)) <= 1;
        };
        // QTRY_VERIFY polls until its default timeout, because the frame only reaches its final
        // place after the window manager acts.
        QTRY_VERIFY(centred());
    }

    // Every control of the layout under its name, kind, place, caption,
    // font and hint; labels follow their text's width, nothing is clipped.
    void controlsAsLaidOut() {
        StartWindow();
        // Ties the layout table to kControlCount, so adding a row without changing the count fails
        // here.
        QCOMPARE(static_cast<int>(LayoutControls().size()), kControlCount);
        // Filled in table order for the stacking check at the end.
        QList<QWidget*> created;
        for (const TControlSpec& laid : LayoutControls()) {
            const QString name = QString::fromLatin1(laid.name);
            QWidget* w = Control(laid.name);
            QVERIFY2(w, qPrintable(name));
            QCOMPARE(w->parentWidget(), Form1->ClientArea());
            created.append(w);
            if (IsLabelKind(laid.kind)) {
                QCOMPARE(w->pos(), laid.geometry.topLeft());
                QCOMPARE(w->height(), laid.geometry.height());
                const int textWidth = QFontMetrics(w->font()).horizontalAdvance(CaptionOf(w));
                QVERIFY2(w->width() >= textWidth, qPrintable(name));
            } else if (laid.kind == TControlKind::DeviceButton) {
                // Widened only as far as a longer caption needs (checked below).
                QCOMPARE(w->pos(), laid.geometry.topLeft());
                QCOMPARE(w->height(), laid.geometry.height());
                // Device buttons keep their place and height but may be up to 4 pixels wider than
                // laid out.
                QVERIFY(w->width() >= laid.geometry.width() && w->width() <= laid.geometry.width() + 4);
            } else {
                // Every remaining kind must match its laid-out rectangle exactly.
                QVERIFY2(w->geometry() == laid.geometry, qPrintable(name));
            }
            // Entry fields show formatted start values, checked in startState, and the other
            // excluded kinds have no caption that CaptionOf reads.
            if (laid.kind != TControlKind::EntryField && laid.kind != TControlKind::Picture &&
                laid.kind != TControlKind::Bevel && laid.kind != TControlKind::MessageWindow)
                QCOMPARE(CaptionOf(w), QString::fromUtf8(laid.caption));
            // A null hint in the table means the control has no tooltip at all.
            QCOMPARE(w->toolTip(), laid.hint ? QString::fromUtf8(laid.hint) : QString());
            const QFontInfo font(w->font());
            // QFontInfo reports the family actually resolved, so this accepts whichever of the
            // three families the machine provides.
            QVERIFY2(font.family() == QStringLiteral("Liberation Sans") || font.family().startsWith(QStringLiteral("Arial")) ||
                         font.family() == QStringLiteral("MS Sans Serif"),
                     qPrintable(name + QStringLiteral(": ") + font.family()));
            // Sizes are compared in pixels, so the table's fonts must be set by pixel size and not
            // by point size.
            QCOMPARE(w->font().pixelSize(), laid.font.pixelSize);
            // The rounded face draws heavy at regular weight; only its stand-in is made bold.
            const bool roundedStandIn = laid.font.face == TFontFace::ArialRounded &&
                                        font.family() != QStringLiteral("Arial Rounded MT Bold");
            // For example, a rounded face laid out as regular and resolved to another family must
            // come out bold.
            QCOMPARE(w->font().bold(), laid.font.bold || roundedStandIn);
            QCOMPARE(w->font().italic(), laid.font.italic);
        }
        // The device buttons' captions are not clipped.
        for (TDeviceButton* button : {Form1->RadioButton1, Form1->RadioButton2, Form1->RadioButton3}) {
            // The option is filled from the button as for painting, so the style returns the same
            // contents rectangle it draws the caption in.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect contents = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
            // The caption ends at the contents' left edge plus the text's advance, and it must not
            // pass the button's right edge.
            const int textEnd = contents.left() + QFontMetrics(button->font()).horizontalAdvance(button->text());
            QVERIFY2(textEnd <= button->width(), qPrintable(QStringLiteral("%1 ends at %2").arg(button->objectName()).arg(textEnd)));
        }
        // Created in the layout's order, so later controls lie above earlier ones.
        const QObjectList children = Form1->ClientArea()->children();
        // children() keeps creation order, so each neighbouring pair of created controls must
        // appear in rising index order.
        for (int k = 1; k < created.size(); ++k)
            QVERIFY(children.indexOf(created[k - 1]) < children.indexOf(created[k]));
    }

    // Each layout face where it is installed, as laid out; a stand-in where not.
    void faceOrStandIn_data() {
        // The face is passed as an int and cast back to TFontFace in faceOrStandIn.
        QTest::addColumn<int>("face");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("boldStandIn");
        const auto rounded = static_cast<int>(TFontFace::ArialRounded);
        QTest::newRow("rounded installed") << rounded << QStringList{"Liberation Sans", "Arial Rounded MT Bold"}
                                           << "Arial Rounded MT Bold" << false;
        // A family found with a different letter case still yields the canonical name.
        QTest::newRow("rounded, other case") << rounded << QStringList{"arial rounded mt bold"} << "Arial Rounded MT Bold"
                                             << false;
        // With the rounded face missing, the fallback family is chosen even though another listed
        // family is installed, and it is the only case made bold.
        QTest::newRow("rounded missing, Arial there") << rounded << QStringList{"Arial", "Liberation Sans"}
                                                      << "Liberation Sans" << true;
        QTest::newRow("Arial installed") << static_cast<int>(TFontFace::Arial) << QStringList{"Arial"} << "Arial" << false;
        // A plain face that is missing falls back without bold.
        QTest::newRow("Arial missing") << static_cast<int>(TFontFace::Arial) << QStringList{"Arial Rounded MT Bold"}
                                       << "Liberation Sans" << false;
        QTest::newRow("window font missing") << static_cast<int>(TFontFace::WindowFont) << QStringList{"Arial"}
                                             << "Liberation Sans" << false;
    }
    void faceOrStandIn() {
        QFETCH(int, face);
        QFETCH(QStringList, installed);
        QFETCH(QString, family);
        QFETCH(bool, boldStandIn);
        // ChooseFace gets the installed families as an argument, so these rows do not depend on
        // the fonts of the test machine.
        const TFaceChoice choice = ChooseFace(static_cast<TFontFace>(face), installed);
        QCOMPARE(choice.family, family);
        QCOMPARE(choice.boldStandIn, boldStandIn);
    }

    void coloursAndLooks() {
        StartWindow();
        QCOMPARE(Control("Label1")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(Control("Label42")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(Control("Label31")->palette().color(QPalette::WindowText), QColor(128, 128, 128));
        QCOMPARE(Form1->Memo1->palette().color(QPalette::Text), QColor(0, 0, 255));
        QCOMPARE(Form1->Memo1->palette().color(QPalette::Base), ToQColor(TColour::clInfoBk));
        // Label10 lies on the picture and must not fill its background, so the picture shows
        // through.
        QVERIFY(!Control("Label10")->autoFillBackground());  // caption on the picture: transparent
        QVERIFY(Control("Label1")->autoFillBackground());
        for (TEntryField f : kEntryFields)
            QCOMPARE(Form1->Entry(f)->palette().color(QPalette::Base), ToQColor(TColour::clInfoBk));
        for (TResultLabel l : kResultLabels) {
            QVERIFY(Form1->Result(l)->autoFillBackground());
            // Each result label's fill colour comes from its layout row, found through IndexOf.
            QCOMPARE(Form1->Result(l)->palette().color(QPalette::Window), ToQColor(kLayoutLabels[IndexOf(l)].colour));
        }
        QVERIFY(Form1->Memo1->isReadOnly());
        QCOMPARE(Form1->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(Form1->Memo1->wordWrapMode(), QTextOption::WordWrap);
        QCOMPARE(Form1->Image1->PictureSize(), QSize(431, 395));
    }

    void accessibleNames() {
        StartWindow();
        QCOMPARE(Form1->u_in->accessibleName(), QStringLiteral("V_in"));
        QCOMPARE(Form1->u_led->accessibleName(), QStringLiteral("V_led_total"));
        QCOMPARE(Form1->u_in->accessibleDescription(), QStringLiteral("supply voltage of RIV320o LED driver"));
        // A result label's accessible name joins its name with its current text, here the start
        // value.
        QCOMPARE(Form1->Result(TResultLabel::L_calc)->accessibleName(), QStringLiteral("L_min: 23.690 \u00b5H"));
        QCOMPARE(Form1->Memo1->accessibleName(), QStringLiteral("Message window"));
        QAccessibleInterface* end = QAccessible::queryAccessibleInterface(Form1->EndeButton);
        QCOMPARE(end->text(QAccessible::Name), QStringLiteral("End"));
        QAccessibleInterface* device = QAccessible::queryAccessibleInterface(Form1->RadioButton3);
        QCOMPARE(device->text(QAccessible::Name), QStringLiteral("ZUZ3203 (LED Controller, 4.5V-42V, 1.5MHz)"));
        QAccessibleInterface* memo = QAccessible::queryAccessibleInterface(Form1->Memo1);
        QVERIFY(memo->textInterface());
        // Reads the whole message text, from 0 to characterCount, through the accessible text
        // interface.
        QVERIFY(memo->textInterface()->text(0, memo->textInterface()->characterCount()).contains(QStringLiteral("TAB ...")));
        // The accessible name follows every new result text.
        Key(Qt::Key_Tab);
        QVERIFY(Form1->Result(TResultLabel::f_rev3201)->accessibleName().startsWith(QStringLiteral("f_riv320o: ")));
        // The name must be the prefix plus exactly the new text, not a stale one.
        QCOMPARE(Form1->Result(TResultLabel::f_rev3201)->accessibleName(),
                 QStringLiteral("f_riv320o: ") + Form1->Result(TResultLabel::f_rev3201)->text());
    }

    void startState_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("texts");  // u_in, u_led, u_f, i_led, r_sense, Lin
        // The rows differ only in the decimal separator that the entry texts are expected to use.
        QTest::newRow("full stop") << QLocale(QLocale::English, QLocale::UnitedStates)
                                   << QStringList{"12.00", "6.80", "0.60", "0.700", "0.280", "47.000"};
        QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany)
                               << QStringList{"12,00", "6,80", "0,60", "0,700", "0,280", "47,000"};
    }
    void startState() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, texts);
        StartWindow(locale);
        for (TEntryField f : kEntryFields) {
            // The texts list follows the field order given in the column comment, and IndexOf
            // gives each field's position in it.
            QCOMPARE(Form1->Entry(f)->text(), texts[IndexOf(f)]);
            QCOMPARE(Form1->Entry(f)->palette().color(QPalette::Base), ToQColor(TColour::clInfoBk));
        }
        // A default TDesignState holds the expected start values. R_sense is compared with the
        // literal that its field shows as 0.280 instead.
        const TDesignState initial;
        QCOMPARE(DesignState.V_in, initial.V_in);
        QCOMPARE(DesignState.V_led, initial.V_led);
        QCOMPARE(DesignState.V_f, initial.V_f);
        QCOMPARE(DesignState.I_led, initial.I_led);
        QCOMPARE(DesignState.R_sense, 0.28);
        QCOMPARE(DesignState.L, initial.L);
        // No pass ran: the labels keep their layout captions, with ".".
        for (TResultLabel l : kResultLabels)
            QCOMPARE(Form1->Result(l)->text().toStdString(), std::string(kLayoutLabels[IndexOf(l)].caption));
        QCOMPARE(Form1->Memo1->Lines(),
                 (QStringList{"Enter your design parameters into the relevant boxes and continue using ", "TAB ..."}));
        QVERIFY(Form1->RadioButton1->isChecked());
        QVERIFY(!Form1->RadioButton2->isChecked() && !Form1->RadioButton3->isChecked());
        // The window starts with the focus in u_led and its whole text selected.
        QCOMPARE(FocusName(), QStringLiteral("u_led"));
        QCOMPARE(Form1->u_led->selectedText(), Form1->u_led->text());
        // Typing replaces the selected text.
        TypeText(QStringLiteral("9"));
        QCOMPARE(Form1->u_led->text(), QStringLiteral("9"));
        QCOMPARE(DesignState.V_led, 9.0);
    }

    // The whole window grabbed for people to look at, and the controls over
    // the picture still on their components at the screen's scale
    // (run with QT_SCALE_FACTOR 1, 1.5 and 2).
    void grabAndAlignment() {
        StartWindow();
        // Lets pending layout and paint events run before the grab.
        QTest::qWait(20);
        const QPixmap grab = Form1->ClientArea()->grab();  // whole, even where the screen shows only part
        const qreal dpr = grab.devicePixelRatio();
        QCOMPARE(dpr, Form1->devicePixelRatioF());
        // Gives the scale in the file name with "_" for ".", for example 1.5 becomes
        // "quenlor-window-x1_5.png".
        const QString scale = QString::number(dpr).replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quenlor-window-x%1.png").arg(scale));
        // The file is written next to the test executable.
        QVERIFY(grab.save(path));

        // The picture is rendered at the device pixel ratio, not scaled up.
        const QImage& picture = Form1->Image1->RenderedImage();
        QCOMPARE(picture.devicePixelRatio(), dpr);
        // The 431-pixel-wide picture is rendered at the ratio and rounded up, for example 431 ×
        // 1.5 = 646.5, giving 647.
        QCOMPARE(picture.width(), static_cast<int>(std::ceil(431 * dpr)));

        const QImage image = grab.toImage();
        // Maps logical client coordinates to device pixels by truncation. Half-pixel offsets
        // sample inside a logical pixel at every scale, for example y = 252.5 at ratio 2 becomes
        // row 505.
        auto pixel = [&](double x, double y) { return image.pixelColor(static_cast<int>(x * dpr), static_cast<int>(y * dpr)); };
        // The supply rail (picture row 84) between the sense resistor and the CS junction.
        QVERIFY2(pixel(32 + 160, 168 + 84.5).lightness() < 110, qPrintable(pixel(32 + 160, 168 + 84.5).name()));
        // White picture just above and below it.
        QVERIFY(pixel(32 + 160, 168 + 80.5).lightness() > 200);
        QVERIFY(pixel(32 + 160, 168 + 88.5).lightness() > 200);
        // Entry fields and result labels paint their colours where the layout puts them.
        QCOMPARE(pixel(67 + 30, 204 + 20).rgb(), ToQColor(TColour::clInfoBk).rgb());
        // Samples 1.5 logical pixels inside each result label's top-left corner, clear of its
        // edge.
        QCOMPARE(pixel(121 + 1.5, 321 + 1.5).rgb(), QColor(255, 255, 0).rgb());
        QCOMPARE(pixel(382 + 1.5, 362 + 1.5).rgb(), QColor(0, 255, 0).rgb());
    }
};

// Creates the application and runs every private slot in turn, with cleanup after each.
QTEST_MAIN(TLayoutTest)
#include "layout_test.moc"
