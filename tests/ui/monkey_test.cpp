// The monkey: random real key strokes and mouse clicks on the window for a
// fixed time, each mirrored on a headless session as the user action that
// it is. After every event the window's texts, colours, message lines and
// design state must equal the session's, and the focus must be where the
// tab order and the clicks put it. The monkey never presses End and never
// closes the main window. It opens the analysis window (F9), types valid
// and refused settings there, presses its buttons (a "Use" button is a
// paste and a leave in the session) and closes it again, while the
// analysis follows the passes on its own thread.
//
//   QUENLOR_MONKEY_SECONDS   how long to run (default 30); Qt Test's watchdog
//                            is set from it
//   QUENLOR_MONKEY_SEED      the seed (default: a random one; printed)
//
// A divergence prints the seed and the user actions since the window was
// last started, as a session script with each event as a comment; it is
// also written to monkey-divergence.script in the working directory, for
// `quenlor-cli --script FILE` or `QUENLOR_SCRIPT=FILE equivalence_test`.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <chrono>
#include <random>

#include "design/entry_rules.h"
#include "tests/ui/field_edit_model.h"
#include "ui/analysis_tools.h"
#include "ui/form1.h"
#include "design/session.h"
#include "design/session_script.h"
#include "tests/ui/window_driver.h"

namespace {

// A fresh window after this many events keeps a divergence's script short.
constexpr int kEventsPerWindow = 250;

// What the monkey types: the number syntax, the separators of both locales,
// letters (E is the End button's access key), and characters that take
// several bytes, two UTF-16 units or no width.
const QStringList& TypedCharacters() {
    static const QStringList characters = [] {
        QStringList list;
        for (QChar c : QStringLiteral("0123456789012345.,.,-+eE xaZ")) list.append(QString(c));
        for (const char* c : {"\u00b5", "\u00fc", "\u066b", "\u20ac", "\u00ad", "\u200b", "\U0001D7D8"})
            list.append(QString::fromUtf8(c));
        return list;
    }();
    return characters;
}

// What the monkey types into the analysis window's settings: numbers of
// both locales, ends of ranges, small grids, and texts that are refused.
const QStringList kSettingTexts{"", "0", "1", "2", "3", "4", "5", "9", "16", "0.5", "0,5", "2.5",
                                "-1", "1e400", "abc", " 5 ", "1:2", "99999"};

// The focus chain of the window and its Tab stops.
const QStringList kFocusChain{"u_led", "i_led", "r_sense", "u_in", "Lin", "u_f",
                              "RadioButton1", "RadioButton2", "RadioButton3", "Memo1", "EndeButton"};

QString DeviceButtonName(int device) { return QStringLiteral("RadioButton%1").arg(device); }

// Points are in the client area's coordinates, where the controls lie.
QWidget* Client() { return Form1->ClientArea(); }

// The control of the window that a point lies on (a child of the client area), or null.
QWidget* ControlAt(QPoint at) {
    QWidget* hit = Client()->childAt(at);
    while (hit && hit->parentWidget() != Client()) hit = hit->parentWidget();
    return hit;
}

class TMonkey {
public:
    explicit TMonkey(std::uint64_t seed) : random_(seed) {}

    // Runs events until the time is up; returns the first divergence with
    // its script, or an empty text.
    QString Run(std::chrono::steady_clock::duration time) {
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end) {
            if (events_ % kEventsPerWindow == 0) StartAgain();
            ++events_;
            Event();
            QCoreApplication::processEvents();
            if (QString divergence = Divergence(); !divergence.isEmpty()) return Report(divergence);
        }
        return {};
    }

    long Events() const { return events_; }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
    template <typename T>
    const T& PickOf(const QList<T>& list) { return list[Pick(static_cast<int>(list.size()))]; }

    void StartAgain() {
        CloseWindow();
        hooked_ = nullptr;
        comma_ = Chance(0.25);
        StartWindow(comma_ ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QLocale::English, QLocale::UnitedStates));
        session_.emplace(LocaleNumberFormat());
        focus_ = QStringLiteral("u_led");
        script_.clear();
        ++windows_;
    }

    // --- the user actions, as the headless session and the script get them

    std::optional<TEntryField> FocusedField() const { return EntryFieldByName(focus_.toStdString()); }

    void Record(const TScriptCommand& command) {
        script_.append(QString::fromStdString(ScriptLineOf(command)));
        Perform(*session_, command);
    }

    void RecordField(TScriptVerb verb, TEntryField field, const QString& text = {}) {
        TScriptCommand command{verb};
        command.field = field;
        command.text = text.toStdString();
        Record(command);
    }

    // The focus moves; a field left runs its exit rule and the pass.
    void MoveFocus(const QString& to) {
        if (to == focus_) return;
        if (const auto field = FocusedField()) RecordField(TScriptVerb::Leave, *field);
        focus_ = to;
    }

    void PickDevice(int device) {
        if (device == session_->State().device) return;
        TScriptCommand command{TScriptVerb::Device};
        command.device = device;
        Record(command);
    }

    bool IsTabStop(const QString& name) const {
        if (name.startsWith(QStringLiteral("RadioButton"))) return name == DeviceButtonName(session_->State().device);
        return name != QStringLiteral("u_f") && name != QStringLiteral("Memo1");
    }

    QString NextTabStop(int step) const {
        const auto n = static_cast<int>(kFocusChain.size());
        const int from = static_cast<int>(kFocusChain.indexOf(focus_));
        for (int k = 1; k < n; ++k) {
            const QString& name = kFocusChain[((from + step * k) % n + n) % n];
            if (IsTabStop(name)) return name;
        }
        return focus_;
    }

    // The focused field as the user sees it, for the edit model.
    TFieldEditing FieldSeen(TEntryField field) const {
        const TEntryEdit* edit = Form1->Entry(field);
        TFieldEditing seen;
        seen.text = QString::fromStdString(session_->View().EntryText(field));
        seen.cursor = edit->cursorPosition();
        if (edit->hasSelectedText()) {
            seen.selectionStart = edit->selectionStart();
            seen.selectionLength = static_cast<int>(edit->selectedText().size());
        }
        seen.maxLength = EntryFieldInfo(field).maxLength;
        return seen;
    }

    // A key stroke that may alter the focused field.
    void KeyAltering(int key, Qt::KeyboardModifiers mods, const QString& text,
                     std::optional<QString> (*expected)(const TFieldEditing&, const QString&), const QString& argument) {
        std::optional<QString> after;
        const auto field = FocusedField();
        if (field) after = expected(FieldSeen(*field), argument);
        Key(key, mods, text);
        if (after) RecordField(TScriptVerb::Edit, *field, *after);
    }

    // --- the events

    void Note(const QString& event) { script_.append(QStringLiteral("# ") + event); }

    void Event() {
        if (Analysis() && Chance(0.3)) return AnalysisEvent();
        ToMainWindow();
        // On the End button only keys and clicks that cannot press it.
        if (focus_ == QStringLiteral("EndeButton")) return Chance(0.5) ? TabKey() : Chance(0.9) ? LeftClick() : OtherClick();
        const int roll = Pick(100);
        if (roll < 2) return OpenAnalysis();
        if (roll < 12) return TabKey();
        if (roll < 36) return LeftClick();
        if (roll < 39) return OtherClick();
        if (roll < 64) return TypeCharacter();
        if (roll < 76) return EditingKey();
        if (roll < 84) return PasteKey();
        if (roll < 92) return CarriageReturnKey();
        return ArrowKey();
    }

    void TabKey() {
        const bool back = Chance(0.35);
        Note(back ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab"));
        const QString next = NextTabStop(back ? -1 : 1);
        Key(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        MoveFocus(next);
    }

    QPoint RandomPointIn(const QWidget* control) {
        return control->geometry().topLeft() + QPoint(Pick(control->width()), Pick(control->height()));
    }

    void LeftClick() {
        const int roll = Pick(100);
        QPoint at;
        if (roll < 35) at = RandomPointIn(Form1->Entry(kEntryFields[Pick(kEntryFieldCount)]));
        else if (roll < 55) at = RandomPointIn(Form1->DeviceButton(1 + Pick(3)));
        else if (roll < 65) at = RandomPointIn(Form1->Memo1);
        else if (roll < 90) at = RandomPointIn(PickOf(Client()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)));
        else at = QPoint(Pick(Client()->width()), Pick(Client()->height()));
        QWidget* control = ControlAt(at);
        // Not End. Not the message window's scroll bar either: a click there gives
        // the message window the focus (a field left runs its exit rule), which is
        // an open question, not a rule this test holds the window to.
        if (control == Form1->EndeButton || qobject_cast<QScrollBar*>(Client()->childAt(at))) return TabKey();
        Note(QStringLiteral("click %1 at %2,%3").arg(control ? control->objectName() : QStringLiteral("Form1")).arg(at.x()).arg(at.y()));
        QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, Client()->mapTo(Form1, at));
        if (!control) return;
        const QString name = control->objectName();
        if (dynamic_cast<TDeviceButton*>(control)) {
            MoveFocus(name);  // at the press
            PickDevice(name.back().digitValue());  // at the release
        } else if (dynamic_cast<TEntryEdit*>(control) || control == Form1->Memo1) {
            MoveFocus(name);
        }
    }

    // Right and middle clicks on buttons and labels do nothing.
    void OtherClick() {
        QWidget* target = Chance(0.6) ? static_cast<QWidget*>(Form1->DeviceButton(1 + Pick(3)))
                                      : PickOf(Client()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly));
        const QPoint at = RandomPointIn(target);
        QWidget* control = ControlAt(at);
        if (control != target) return TabKey();  // something else lies on top
        const bool right = Chance(0.5);
        Note(QStringLiteral("%1 click %2 at %3,%4").arg(right ? "right" : "middle", control->objectName()).arg(at.x()).arg(at.y()));
        QTest::mouseClick(Form1->windowHandle(), right ? Qt::RightButton : Qt::MiddleButton, {}, Client()->mapTo(Form1, at));
        // A right click over the circuit picture opens its menu; dismissed, it
        // must leave the window as it was.
        QCoreApplication::processEvents();
        if (QWidget* menu = QApplication::activePopupWidget()) {
            Note(QStringLiteral("Escape (closes the menu)"));
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    }

    void TypeCharacter() {
        QString c = PickOf(TypedCharacters());
        const bool onDevice = focus_.startsWith(QStringLiteral("RadioButton"));
        if (onDevice && c.compare(QStringLiteral("e"), Qt::CaseInsensitive) == 0) c = QStringLiteral("x");  // E presses End
        const char32_t code = c.toUcs4().front();
        int key = Qt::Key_unknown;
        Qt::KeyboardModifiers mods = Qt::NoModifier;
        if (code < 128) {
            key = QTest::asciiToKey(static_cast<char>(code));
            if (code >= 'A' && code <= 'Z' && Chance(0.7)) mods = Qt::ShiftModifier;  // else Caps Lock
        }
        Note(QStringLiteral("type U+%1 '%2'").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).arg(c));
        KeyAltering(key, mods, c, &AfterTyping, c);
    }

    void EditingKey() {
        struct TEditingKey {
            const char* name;
            int key;
            Qt::KeyboardModifiers mods;
            std::optional<QString> (*alters)(const TFieldEditing&);
        };
        static const TEditingKey keys[] = {
            {"Backspace", Qt::Key_Backspace, Qt::NoModifier, &AfterBackspace},
            {"Delete", Qt::Key_Delete, Qt::NoModifier, &AfterDelete},
            {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, &AfterCut},
            {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, &AfterCut},
            {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, nullptr},
            {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, nullptr},
            {"Home", Qt::Key_Home, Qt::NoModifier, nullptr},
            {"End", Qt::Key_End, Qt::NoModifier, nullptr},
            {"Shift+Home", Qt::Key_Home, Qt::ShiftModifier, nullptr},
            {"Shift+End", Qt::Key_End, Qt::ShiftModifier, nullptr},
            {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier, nullptr},
            {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier, nullptr},
        };
        const TEditingKey& k = keys[Pick(static_cast<int>(std::size(keys)))];
        // Shift with an arrow on a device button is an arrow key there.
        if (k.key == Qt::Key_Left || k.key == Qt::Key_Right) {
            if (focus_.startsWith(QStringLiteral("RadioButton"))) return ArrowKey();
        }
        Note(QString::fromLatin1(k.name));
        std::optional<QString> after;
        const auto field = FocusedField();
        if (field && k.alters) after = k.alters(FieldSeen(*field));
        Key(k.key, k.mods);
        if (after) RecordField(TScriptVerb::Edit, *field, *after);
    }

    QString RandomClip() {
        static const QStringList numbers{"12.5", "0,33", "-3", "1e400", "150.0001", "99999", " 7 ", "0.001"};
        if (Chance(0.3)) return PickOf(numbers);
        QString clip;
        for (int n = Pick(10); n > 0; --n) {
            const int roll = Pick(20);
            clip += roll == 0 ? QStringLiteral("\t") : roll == 1 ? QStringLiteral("\n") : PickOf(TypedCharacters());
        }
        return clip;
    }

    void PasteKey() {
        if (Chance(0.75)) {
            const QString clip = RandomClip();
            QApplication::clipboard()->setText(clip);
            Note(QStringLiteral("clipboard '%1'").arg(QString(clip).replace(QLatin1Char('\n'), QStringLiteral("\\n"))));
        }
        const QString clip = QApplication::clipboard()->text();
        const bool shiftInsert = Chance(0.3);
        Note(shiftInsert ? QStringLiteral("Shift+Insert") : QStringLiteral("Ctrl+V"));
        KeyAltering(shiftInsert ? Qt::Key_Insert : Qt::Key_V, shiftInsert ? Qt::ShiftModifier : Qt::ControlModifier, {},
                    &AfterPaste, clip);
    }

    // The keys around Enter; only those that type code 13 run the pass.
    void CarriageReturnKey() {
        struct TReturnKey {
            const char* name;
            int key;
            Qt::KeyboardModifiers mods;
            bool typesCarriageReturn;
        };
        static const TReturnKey keys[] = {
            {"Return", Qt::Key_Return, Qt::NoModifier, true},
            {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
            {"Ctrl+M", Qt::Key_M, Qt::ControlModifier, true},
            {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier, true},
            {"Ctrl+Shift+M", Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier, true},
            {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false},
            {"Alt+Return", Qt::Key_Return, Qt::AltModifier, false},
        };
        const TReturnKey& k = keys[Pick(static_cast<int>(std::size(keys)))];
        Note(QString::fromLatin1(k.name));
        Key(k.key, k.mods);
        if (const auto field = FocusedField(); field && k.typesCarriageReturn) RecordField(TScriptVerb::Enter, *field);
    }

    // On a device button the arrows move focus and selection to the
    // neighbour, round the three; elsewhere they move the cursor or nothing.
    void ArrowKey() {
        static const int arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        const int key = arrows[Pick(4)];
        Note(key == Qt::Key_Left ? "Left" : key == Qt::Key_Right ? "Right" : key == Qt::Key_Up ? "Up" : "Down");
        Key(key);
        if (!focus_.startsWith(QStringLiteral("RadioButton"))) return;
        const int step = key == Qt::Key_Left || key == Qt::Key_Up ? -1 : 1;
        const int next = (focus_.back().digitValue() - 1 + step + 3) % 3 + 1;
        MoveFocus(DeviceButtonName(next));
        PickDevice(next);
    }

    // --- the analysis window: a window of its own, found by its controls'
    // kinds, not their places

    TAnalysisTools& Tools() const { return *AnalysisToolsOf(*Form1); }
    TAnalysisWindow* Analysis() const {
        TAnalysisWindow* window = Tools().Window();
        return window && window->isVisible() ? window : nullptr;
    }

    // As a click on a window activates it; the focus returns to the control
    // that had it, which raises nothing.
    void Activate(QWidget* window, const char* name) {
        if (QApplication::activeWindow() == window) return;
        Note(QStringLiteral("to the %1").arg(QLatin1String(name)));
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) Note(QStringLiteral("(it did not become active)"));
    }
    void ToMainWindow() { Activate(Form1, "main window"); }

    void OpenAnalysis() {
        Note(QStringLiteral("F9"));
        Key(Qt::Key_F9);
        TAnalysisWindow* window = Tools().Window();
        if (!window) return;
        if (!QTest::qWaitForWindowActive(window)) Note(QStringLiteral("(the analysis window did not become active)"));
        if (window == hooked_) return;
        // A "Use" button is the user's paste of its value into its field and a leave.
        hooked_ = window;
        window->onUse = [this, use = window->onUse](TEntryField field, const QString& text) {
            RecordField(TScriptVerb::Paste, field, text);
            RecordField(TScriptVerb::Leave, field);
            if (use) use(field, text);
        };
    }

    void AnalysisEvent() {
        TAnalysisWindow* window = Analysis();
        Activate(window, "analysis window");
        const int roll = Pick(100);
        if (roll < 55) return EditSetting(window);
        if (roll < 92) return PressAnalysisButton(window);
        Note(QStringLiteral("close the analysis window"));
        window->close();
        ToMainWindow();
    }

    // Where the control lies in a scrolled part, the user scrolls to it first.
    static void ClickScrolledTo(QWidget* control) {
        for (QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(parent)) {
                area->ensureWidgetVisible(control);
                break;
            }
        }
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }

    // A setting typed over, then Enter, Tab or nothing (left dirty for later).
    void EditSetting(TAnalysisWindow* window) {
        QList<QLineEdit*> edits;
        for (QLineEdit* edit : window->findChildren<QLineEdit*>())
            if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly()) edits.append(edit);
        if (edits.isEmpty()) return;
        QLineEdit* edit = PickOf(edits);
        const QString text = PickOf(kSettingTexts);
        const int finish = Pick(3);
        Note(QStringLiteral("setting %1: '%2'%3").arg(edit->accessibleName(), text, finish == 0 ? " Return" : finish == 1 ? " Tab" : ""));
        ClickScrolledTo(edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
        else QTest::keyClicks(edit, text);
        if (finish == 0) QTest::keyClick(edit, Qt::Key_Return);
        else if (finish == 1) QTest::keyClick(edit, Qt::Key_Tab);
    }

    // Any button with a caption but those that open a dialog ("Save design
    // report..."); the tables' corner buttons have none.
    void PressAnalysisButton(TAnalysisWindow* window) {
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->isEnabled() && !button->text().isEmpty() &&
                !button->text().endsWith(QStringLiteral("...")))
                buttons.append(button);
        if (buttons.isEmpty()) return;
        QAbstractButton* button = PickOf(buttons);
        Note(QStringLiteral("press '%1'").arg(button->text()));
        ClickScrolledTo(button);
    }

    // --- the comparison

    QString Divergence() const {
        if (!Form1->isVisible()) return QStringLiteral("the window closed");
        if (QString difference = DifferenceFrom(*session_); !difference.isEmpty()) return difference;
        if (MainFocusName() != focus_) return QStringLiteral("focus: window %1, expected %2").arg(MainFocusName(), focus_);
        for (int device = 1; device <= 3; ++device)
            if (Form1->DeviceButton(device)->isChecked() != (device == session_->State().device))
                return QStringLiteral("device button %1 is %2checked").arg(device).arg(device == session_->State().device ? "not " : "");
        return {};
    }

    // The main window's focus, also while the analysis window is the active one.
    QString MainFocusName() const {
        if (QApplication::activeWindow() == Form1) return FocusName();
        const QWidget* focus = Form1->focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }

    QString Report(const QString& divergence) const {
        QString script = comma_ ? QStringLiteral("#script ,\n") : QStringLiteral("#script\n");
        script += QStringLiteral("# window %1 of this run, event %2\n").arg(windows_).arg(events_);
        script += script_.join(QLatin1Char('\n')) + QLatin1Char('\n');
        QFile file(QStringLiteral("monkey-divergence.script"));
        if (file.open(QIODevice::WriteOnly)) file.write(script.toUtf8());
        return QStringLiteral("%1\nafter the last event of this script (also in monkey-divergence.script):\n%2").arg(divergence, script);
    }

    std::mt19937_64 random_;
    std::optional<TDesignSession> session_;
    TAnalysisWindow* hooked_ = nullptr;  // the analysis window whose Use the session follows
    QString focus_;
    QStringList script_;
    bool comma_ = false;
    long events_ = 0;
    int windows_ = 0;
};

int SecondsToRun() {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("QUENLOR_MONKEY_SECONDS", &ok);
    return ok ? seconds : 30;
}

QtMessageHandler qtTestHandler = nullptr;

// The offscreen platform says at every showing of the analysis window that it
// cannot raise it or pass its size hints on; in a long run those lines would
// use up Qt Test's 2000 messages before the result.
void PassOnAllButPlatformLimits(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
    qtTestHandler(type, context, message);
}

std::uint64_t SeedToUse() {
    bool ok = false;
    const std::uint64_t given = qEnvironmentVariable("QUENLOR_MONKEY_SEED").toULongLong(&ok);
    return ok ? given : std::random_device{}();
}

}  // namespace

class TMonkeyTest : public QObject {
    Q_OBJECT

public:
    // Before the application and qExec: Qt Test's watchdog ends a test
    // function after 300 s unless told otherwise. The requested time, and
    // time for the fresh windows, the last event and the report.
    static void initMain() {
        constexpr qint64 kMarginSeconds = 120;
        const qint64 needed = (SecondsToRun() + kMarginSeconds) * 1000;
        if (qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT") < needed)
            qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(needed));
    }

private slots:
    void initTestCase() { qtTestHandler = qInstallMessageHandler(PassOnAllButPlatformLimits); }
    void cleanup() { CloseWindow(); }

    void randomInput() {
        const std::uint64_t seed = SeedToUse();
        const int seconds = SecondsToRun();
        qInfo("monkey: seed %llu, %d s (again with QUENLOR_MONKEY_SEED=%llu)", static_cast<unsigned long long>(seed), seconds,
              static_cast<unsigned long long>(seed));
        TMonkey monkey(seed);
        const QString divergence = monkey.Run(std::chrono::seconds(seconds));
        qInfo("monkey: %ld events", monkey.Events());
        QVERIFY2(divergence.isEmpty(), qPrintable(QStringLiteral("seed %1: ").arg(seed) + divergence));
    }
};

QTEST_MAIN(TMonkeyTest)
#include "monkey_test.moc"
