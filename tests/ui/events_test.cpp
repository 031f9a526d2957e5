// The event semantics of the main window, driven by mouse clicks and key
// strokes as a user gives them.

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "ui/form1.h"
#include "design/recalculate.h"
#include "design/session.h"
#include "ui/window_colours.h"
#include "ui/window_design.h"
#include "tests/ui/window_driver.h"

namespace {

TColour EntryColour(TEntryEdit* edit) { return *NamedColourOf(edit->palette().color(QPalette::Base)); }

#define COMPARE_WITH_SESSION(session)                          \
    do {                                                       \
        const QString difference_ = DifferenceFrom(session);   \
        QVERIFY2(difference_.isEmpty(), qPrintable(difference_)); \
    } while (false)

}  // namespace

class TEventsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { StartWindow(); }
    void cleanup() { CloseWindow(); }

    // Type 24 into u_in with REV3201 selected, then Tab.
    void roadOfOneEvent() {
        Click(Form1->u_in);  // leaves u_led: its exit rule and a pass
        Key(Qt::Key_A, Qt::ControlModifier);
        TPassCounter passes(*Form1);
        TypeText(QStringLiteral("2"));
        QCOMPARE(DesignState.V_in, 2.0);
        QCOMPARE(EntryColour(Form1->u_in), TColour::clRed);
        TypeText(QStringLiteral("4"));
        QCOMPARE(DesignState.V_in, 24.0);
        QCOMPARE(EntryColour(Form1->u_in), TColour::clRed);
        QCOMPARE(passes.Count(), 0);

        Key(Qt::Key_Tab);
        QCOMPARE(passes.Count(), 1);
        QCOMPARE(Form1->u_in->text(), QStringLiteral("20.00"));
        QCOMPARE(DesignState.V_in, 20.0);
        QCOMPARE(EntryColour(Form1->u_in), TColour::clFuchsia);
        const QStringList lines = Form1->Memo1->Lines();
        QVERIFY(lines.contains(QStringLiteral("For REV3201 V_in must be <= 20V!")));
        QCOMPARE(lines.last(), QString::fromLatin1(kClosingLine));
        QCOMPARE(FocusName(), QStringLiteral("Lin"));
        QCOMPARE(Form1->Lin->selectedText(), Form1->Lin->text());  // entered after the pass

        TDesignSession session;
        session.Leave(TEntryField::u_led);
        session.Type(TEntryField::u_in, "24");
        session.Leave(TEntryField::u_in);
        COMPARE_WITH_SESSION(session);
    }

    // Enter runs the pass only, with the quantity as typed; leaving applies
    // the exit rule first.
    void enterVersusLeaving_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("seenByEnter");
        QTest::addColumn<double>("afterLeaving");
        QTest::newRow("u_f 5") << "u_f" << "5" << 5.0 << 0.7;
        QTest::newRow("u_led 25") << "u_led" << "25" << 25.0 << 20.0;
        QTest::newRow("i_led emptied") << "i_led" << "" << 0.001 << 0.001;
    }
    void enterVersusLeaving() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(double, seenByEnter);
        QFETCH(double, afterLeaving);
        const TEntryField f = *EntryFieldByName(field.toStdString());
        TEntryEdit* edit = Form1->Entry(f);
        const double TDesignState::*quantity = f == TEntryField::u_f     ? &TDesignState::V_f
                                               : f == TEntryField::u_led ? &TDesignState::V_led
                                                                         : &TDesignState::I_led;
        TDesignSession session;
        if (f != TEntryField::u_led) {
            Click(Form1->Memo1);  // leave u_led first
            session.Leave(TEntryField::u_led);
            Click(edit);
        }
        Key(Qt::Key_A, Qt::ControlModifier);
        if (typed.isEmpty()) Key(Qt::Key_Delete);
        else TypeText(typed);
        session.Type(f, typed.toStdString());

        TPassCounter passes(*Form1);
        Key(Qt::Key_Return);
        QCOMPARE(passes.Count(), 1);
        QCOMPARE(FocusName(), field);
        QCOMPARE(DesignState.*quantity, seenByEnter);
        session.PressEnter();
        COMPARE_WITH_SESSION(session);

        Click(Form1->Memo1);
        QCOMPARE(passes.Count(), 2);
        QCOMPARE(DesignState.*quantity, afterLeaving);
        session.Leave(f);
        COMPARE_WITH_SESSION(session);
    }

    // An edit that leaves the text exactly as it was is no alteration: no
    // change rule, no colour change. The exit rule raises V_in 3 to 7.725,
    // shown as 7.72; pasting 7.72 over the whole text, typing the selected
    // last character over by itself and undoing that keep 7.725. Use's paste
    // of the same text alters nothing either, but still leaves the field.
    void sameTextIsNoAlteration() {
        Click(Form1->u_in);  // leaves u_led
        Key(Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(QStringLiteral("3"));
        Key(Qt::Key_V, Qt::ControlModifier);
        Key(Qt::Key_Tab);                     // leaves u_in: V_in raised
        Key(Qt::Key_Tab, Qt::ShiftModifier);  // leaves Lin, back in u_in
        Key(Qt::Key_Return);
        QCOMPARE(Form1->u_in->text(), QStringLiteral("7.72"));
        QCOMPARE(DesignState.V_in, 7.725);
        const TColour colour = EntryColour(Form1->u_in);
        TDesignSession session;
        session.Leave(TEntryField::u_led);
        session.Paste(TEntryField::u_in, "3");
        session.Leave(TEntryField::u_in);
        session.Leave(TEntryField::Lin);
        session.PressEnter();

        TPassCounter passes(*Form1);
        QApplication::clipboard()->setText(QStringLiteral("7.72"));
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(DesignState.V_in, 7.725);
        Key(Qt::Key_End);
        Key(Qt::Key_Left, Qt::ShiftModifier);
        TypeText(QStringLiteral("2"));
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Form1->u_in->text(), QStringLiteral("7.72"));
        QCOMPARE(DesignState.V_in, 7.725);
        QCOMPARE(EntryColour(Form1->u_in), colour);
        QCOMPARE(passes.Count(), 0);
        session.Paste(TEntryField::u_in, "7.72");
        session.Edit(TEntryField::u_in, "7.72");
        COMPARE_WITH_SESSION(session);

        PasteAndLeave(*Form1, TEntryField::u_in, QStringLiteral("7.72"));
        QCOMPARE(DesignState.V_in, 7.725);
        QCOMPARE(passes.Count(), 1);
        session.Paste(TEntryField::u_in, "7.72");
        session.Leave(TEntryField::u_in);
        COMPARE_WITH_SESSION(session);
    }

    // The code that a key types decides, not the key: only code 13 runs the pass.
    void carriageReturn_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("runsPass");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Ctrl+M") << int(Qt::Key_M) << int(Qt::ControlModifier) << true;
        QTest::newRow("Shift+Return types 13") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl+Shift+M types 13") << int(Qt::Key_M) << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl+Return types 10") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
        QTest::newRow("Ctrl+keypad Enter types 10") << int(Qt::Key_Enter) << int(Qt::ControlModifier | Qt::KeypadModifier)
                                                    << false;
        QTest::newRow("Alt+Return types nothing") << int(Qt::Key_Return) << int(Qt::AltModifier) << false;
        QTest::newRow("Ctrl+Shift+Return types nothing")
            << int(Qt::Key_Return) << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
    }
    void carriageReturn() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, runsPass);
        TypeText(QStringLiteral("25"));  // u_led above V_in_max: a pass reports it
        TPassCounter passes(*Form1);
        Key(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(passes.Count(), runsPass ? 1 : 0);
        QCOMPARE(FocusName(), QStringLiteral("u_led"));
        QCOMPARE(Form1->u_led->text(), runsPass ? QStringLiteral("25.00") : QStringLiteral("25"));
        QCOMPARE(DesignState.V_led, 25.0);
    }

    // Typing a letter, a minus sign, a comma with "." as separator or an
    // out-of-range exponent empties the field at once; no pass runs.
    void unparsableTyping_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "1x" << "";
        QTest::newRow("letter then digits") << "1x5" << "5";
        QTest::newRow("minus") << "-" << "";
        QTest::newRow("comma") << "1,5" << "5";
        QTest::newRow("1e400") << "1e400" << "";  // 1e40 still parses; 1e400 overflows
    }
    void unparsableTyping() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Click(Form1->Memo1);
        Click(Form1->Lin);
        Key(Qt::Key_A, Qt::ControlModifier);
        TPassCounter passes(*Form1);
        TypeText(typed);
        QCOMPARE(Form1->Lin->text(), shown);
        QCOMPARE(passes.Count(), 0);
        QCOMPARE(DesignState.L, shown.isEmpty() ? 0.0 : shown.toDouble());
    }

    void typingLimitBindsOnlyTheUser() {
        Click(Form1->u_in);
        Key(Qt::Key_A, Qt::ControlModifier);
        TypeText(QStringLiteral("1234567"));
        QCOMPARE(Form1->u_in->text(), QStringLiteral("123456"));
        // A paste is cut to fit.
        Click(Form1->u_f);
        Key(Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(QStringLiteral("1.2345"));
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Form1->u_f->text(), QStringLiteral("1.23"));
        // The program's 7-character text for 150 µH is shown whole ...
        Click(Form1->Lin);
        Key(Qt::Key_A, Qt::ControlModifier);
        TypeText(QStringLiteral("150"));
        Key(Qt::Key_Tab);
        QCOMPARE(Form1->Lin->text(), QStringLiteral("150.000"));
        // ... refuses more typing, and can still be shortened.
        Click(Form1->Lin);
        Key(Qt::Key_End);
        TypeText(QStringLiteral("1"));
        QCOMPARE(Form1->Lin->text(), QStringLiteral("150.000"));
        Key(Qt::Key_Backspace);
        QCOMPARE(Form1->Lin->text(), QStringLiteral("150.00"));
    }

    // A full field refuses every character that a key would put in it,
    // not only the printable ones of the first plane.
    void fullFieldRefusesTyping_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::newRow("digit") << int(Qt::Key_5) << int(Qt::NoModifier) << "5";
        QTest::newRow("digit beyond the first plane") << int(Qt::Key_unknown) << int(Qt::NoModifier)
                                                      << QString::fromUtf8("𝟘");
        QTest::newRow("soft hyphen") << int(Qt::Key_unknown) << int(Qt::NoModifier) << QString::fromUtf8("­");
        QTest::newRow("zero width space") << int(Qt::Key_unknown) << int(Qt::NoModifier) << QString::fromUtf8("​");
        QTest::newRow("Alt+5") << int(Qt::Key_5) << int(Qt::AltModifier) << "5";
    }
    void fullFieldRefusesTyping() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        Key(Qt::Key_End);
        TypeText(QStringLiteral("1"));
        QCOMPARE(Form1->u_led->text(), QStringLiteral("6.801"));  // 5 characters: full
        Key(key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(Form1->u_led->text(), QStringLiteral("6.801"));
        QCOMPARE(DesignState.V_led, 6.801);
    }

    void tabCycles() {
        const QStringList forward{"i_led", "r_sense", "u_in", "Lin", "RadioButton1", "EndeButton", "u_led"};
        for (const QString& expected : forward) {
            Key(Qt::Key_Tab);
            QCOMPARE(FocusName(), expected);
        }
        QStringList backward = forward;
        std::reverse(backward.begin(), backward.end());
        backward.removeFirst();
        backward.append(QStringLiteral("u_led"));
        for (const QString& expected : backward) {
            Key(Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(FocusName(), expected);
        }
        // Tabbing out of a field runs its exit rule and one pass.
        TPassCounter passes(*Form1);
        Key(Qt::Key_Tab);
        QCOMPARE(passes.Count(), 1);
        Key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(passes.Count(), 2);
    }

    void clickFocusOnlyControls() {
        TPassCounter passes(*Form1);
        Click(Form1->u_f);
        QCOMPARE(FocusName(), QStringLiteral("u_f"));
        QCOMPARE(passes.Count(), 1);  // u_led left
        Key(Qt::Key_A, Qt::ControlModifier);
        TypeText(QStringLiteral("3"));
        Key(Qt::Key_Tab);  // leaving u_f by Tab replaces a V_f above 2
        QCOMPARE(passes.Count(), 2);
        QCOMPARE(Form1->u_f->text(), QStringLiteral("0.70"));
        // Labels, the picture and the frame take no focus and run nothing.
        const QString focus = FocusName();
        for (const char* name : {"Label10", "Image1", "r_sense_calc", "StaticText4"}) {
            Click(Form1->findChild<QWidget*>(QString::fromLatin1(name)));
            QCOMPARE(FocusName(), focus);
        }
        Click(Form1->findChild<QWidget*>(QStringLiteral("RadioGroup1")), QPoint(150, 5));  // its caption
        QCOMPARE(FocusName(), focus);
        Click(Form1->findChild<QWidget*>(QStringLiteral("Bevel1")), QPoint(3, 3));  // its frame line
        QCOMPARE(FocusName(), focus);
        QCOMPARE(passes.Count(), 2);
        Click(Form1->Memo1);
        QCOMPARE(FocusName(), QStringLiteral("Memo1"));
        // The message window refuses typing but copies its text.
        const QStringList lines = Form1->Memo1->Lines();
        TypeText(QStringLiteral("abc"));
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Form1->Memo1->Lines(), lines);
        QCOMPARE(QApplication::clipboard()->text(), lines.join(QLatin1Char('\n')));
    }

    // Leaving for another application or opening a popup is no exit.
    void noExitOutsideTheWindow() {
        Click(Form1->u_in);
        Key(Qt::Key_A, Qt::ControlModifier);
        TypeText(QStringLiteral("15"));
        TPassCounter passes(*Form1);
        QWidget other;
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QCOMPARE(FocusName(), QStringLiteral("u_in"));
        QCOMPARE(passes.Count(), 0);

        QTimer::singleShot(50, [] {
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        });
        const QPoint inField = Form1->u_in->mapTo(Form1, Form1->u_in->rect().center());
        QTest::mouseClick(Form1->windowHandle(), Qt::RightButton, {}, inField);
        QTest::qWait(100);
        QCOMPARE(passes.Count(), 0);
        QCOMPARE(FocusName(), QStringLiteral("u_in"));
        Key(Qt::Key_Tab);
        QCOMPARE(passes.Count(), 1);
        QCOMPARE(Form1->u_in->text(), QStringLiteral("15.00"));
    }

    // A click on a device button moves the focus at the press (the field
    // left runs its exit rule and a pass), and selects at the release
    // (SelectDevice and a second pass).
    void deviceByClick() {
        Click(Form1->Memo1);
        Click(Form1->u_in);
        Key(Qt::Key_A, Qt::ControlModifier);
        TypeText(QStringLiteral("30"));
        TPassCounter passes(*Form1);
        Press(Form1->RadioButton3);
        QCOMPARE(passes.Count(), 1);
        QCOMPARE(DesignState.device, 1);
        QCOMPARE(DesignState.V_in, 20.0);
        QVERIFY(Form1->Memo1->Lines().contains(QStringLiteral("For REV3201 V_in must be <= 20V!")));
        Release(Form1->RadioButton3);
        QCOMPARE(passes.Count(), 2);
        QCOMPARE(DesignState.device, 3);
        QVERIFY(Form1->RadioButton3->isChecked() && !Form1->RadioButton1->isChecked());

        TDesignSession session;
        session.Leave(TEntryField::u_led);
        session.Type(TEntryField::u_in, "30");
        session.Leave(TEntryField::u_in);
        session.PickDevice(3);
        COMPARE_WITH_SESSION(session);

        // The Tab stop moved with the selection.
        Click(Form1->Lin);
        Key(Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("RadioButton3"));
        // A click on the selected button runs nothing.
        const int before = passes.Count();
        Click(Form1->RadioButton3);
        QCOMPARE(passes.Count(), before);
    }

    // A left click anywhere in a device button's rectangle selects it, even
    // to the right of its caption.
    void deviceClickAnywhere_data() {
        QTest::addColumn<QPoint>("at");  // from the button's top left; negative: from its right end
        QTest::newRow("circle") << QPoint(6, 7);
        QTest::newRow("caption") << QPoint(100, 7);
        QTest::newRow("right end") << QPoint(-3, 7);
        QTest::newRow("last pixel") << QPoint(-1, 14);
        QTest::newRow("first pixel") << QPoint(0, 0);
    }
    void deviceClickAnywhere() {
        QFETCH(QPoint, at);
        TDeviceButton* button = Form1->RadioButton2;
        if (at.x() < 0) at.rx() += button->width();
        TPassCounter passes(*Form1);
        Click(button, at);
        QCOMPARE(FocusName(), QStringLiteral("RadioButton2"));
        QVERIFY(button->isChecked());
        QCOMPARE(DesignState.device, 2);
        QCOMPARE(passes.Count(), 2);  // u_led left, then the device
    }

    // Only a left press moves the focus to a button; the right and middle
    // buttons leave the edited field as it is and press nothing.
    void otherMouseButtonsOnButtons_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("button");
        for (const char* name : {"RadioButton1", "RadioButton2", "EndeButton"}) {
            QTest::addRow("right on %s", name) << name << int(Qt::RightButton);
            QTest::addRow("middle on %s", name) << name << int(Qt::MiddleButton);
        }
    }
    void otherMouseButtonsOnButtons() {
        QFETCH(QString, control);
        QFETCH(int, button);
        TypeText(QStringLiteral("25"));
        TPassCounter passes(*Form1);
        QWidget* target = Form1->findChild<QWidget*>(control);
        Click(target, target->rect().center(), Qt::MouseButton(button));
        QCOMPARE(FocusName(), QStringLiteral("u_led"));
        QCOMPARE(passes.Count(), 0);
        QCOMPARE(DesignState.device, 1);
        QVERIFY(Form1->isVisible());
        QCOMPARE(Form1->u_led->text(), QStringLiteral("25"));
    }

    void deviceByArrowKeys() {
        Click(Form1->RadioButton1);  // from u_led: its exit and one pass, no device handler
        TPassCounter passes(*Form1);
        Key(Qt::Key_Down);
        QCOMPARE(FocusName(), QStringLiteral("RadioButton2"));
        QVERIFY(Form1->RadioButton2->isChecked());
        QCOMPARE(DesignState.device, 2);
        QCOMPARE(passes.Count(), 1);
        Key(Qt::Key_Up);
        QCOMPARE(FocusName(), QStringLiteral("RadioButton1"));
        QCOMPARE(DesignState.device, 1);
        QCOMPARE(passes.Count(), 2);
        // Space on the selected button and focusing it run nothing.
        Key(Qt::Key_Space);
        QCOMPARE(passes.Count(), 2);
    }

    void endButton_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("passesBeforeClose");
        QTest::newRow("click from an edited field") << "click" << 1;
        QTest::newRow("Alt+E from an edited field") << "alt+e" << 0;
        QTest::newRow("Space on the focused button") << "space" << 1;
        QTest::newRow("Enter on the focused button") << "enter" << 1;
        QTest::newRow("E on a device button") << "e on device" << 1;
        QTest::newRow("Shift+E on a device button") << "shift+e on device" << 1;
        QTest::newRow("E with Caps Lock on a device button") << "caps e on device" << 1;
        QTest::newRow("Shift+E with Caps Lock on a device button") << "caps shift+e on device" << 1;
        QTest::newRow("Shift+E on the focused button") << "shift+e" << 1;
        QTest::newRow("Alt+Shift+E from an edited field") << "alt+shift+e" << 0;
        QTest::newRow("close box from an edited field") << "close box" << 0;
    }
    void endButton() {
        QFETCH(QString, how);
        QFETCH(int, passesBeforeClose);
        Click(Form1->Memo1);
        Click(Form1->u_in);
        Key(Qt::Key_A, Qt::ControlModifier);
        TypeText(QStringLiteral("50"));
        TPassCounter passes(*Form1);
        if (how == "click") {
            Click(Form1->EndeButton);
        } else if (how == "close box") {
            // What the window system sends when the user clicks the close box.
            QCloseEvent close;
            QApplication::sendEvent(Form1->windowHandle(), &close);
        } else if (how == "alt+e") {
            Key(Qt::Key_E, Qt::AltModifier);
        } else if (how == "alt+shift+e") {
            Key(Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("E"));
        } else if (how.endsWith(QStringLiteral("on device"))) {
            Click(Form1->RadioButton1);
            if (how == "e on device") Key(Qt::Key_E);
            else if (how == "shift+e on device") Key(Qt::Key_E, Qt::ShiftModifier, QStringLiteral("E"));
            else if (how == "caps e on device") Key(Qt::Key_E, Qt::NoModifier, QStringLiteral("E"));
            else Key(Qt::Key_E, Qt::ShiftModifier, QStringLiteral("e"));
        } else {
            Key(Qt::Key_Tab);  // u_in -> Lin
            Key(Qt::Key_Tab);  // -> RadioButton1
            Key(Qt::Key_Tab);  // -> EndeButton
            QCOMPARE(FocusName(), QStringLiteral("EndeButton"));
            if (how == "shift+e") Key(Qt::Key_E, Qt::ShiftModifier, QStringLiteral("E"));
            else Key(how == "space" ? Qt::Key_Space : Qt::Key_Return);
            passesBeforeClose += 1;  // leaving Lin by Tab
        }
        QVERIFY(!Form1->isVisible());
        QCOMPARE(passes.Count(), passesBeforeClose);
    }

    // A longer result caption widens its label to the right; the message
    // window shows its newest line.
    void resultLabelsAndMessagesFollowTheirText() {
        QLabel* frequency = Form1->Result(TResultLabel::f_rev3201);
        const QRect before = frequency->geometry();
        TypeText(QStringLiteral("0"));  // V_led 0: two extra lines
        Key(Qt::Key_Tab);
        Click(Form1->u_f);
        Key(Qt::Key_A, Qt::ControlModifier);
        TypeText(QStringLiteral("0"));  // V_f 0: one more
        Click(Form1->Lin);
        Key(Qt::Key_A, Qt::ControlModifier);
        TypeText(QStringLiteral("1"));
        Key(Qt::Key_Return);
        QVERIFY(frequency->text().size() > QStringLiteral("500 kHz").size());
        QCOMPARE(frequency->pos(), before.topLeft());
        QCOMPARE(frequency->height(), before.height());
        QCOMPARE(frequency->width(), frequency->fontMetrics().horizontalAdvance(frequency->text()));
        QVERIFY(frequency->width() > before.width());

        QVERIFY(Form1->Memo1->Lines().size() >= 4);
        const QScrollBar* bar = Form1->Memo1->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
    }

    void eAloneInAFieldTypes() {
        TPassCounter passes(*Form1);
        TypeText(QStringLiteral("e"));
        QVERIFY(Form1->isVisible());
        QCOMPARE(Form1->u_led->text(), QString());
        QCOMPARE(passes.Count(), 0);
    }
};

QTEST_MAIN(TEventsTest)
#include "events_test.moc"
