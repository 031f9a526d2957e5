/*
 * Drives the real main window Form1 the way a user does and reads back what it shows, so that
 * tests can compare it with a headless design session. StartWindow prepares the application once
 * per process, resets the shared DesignState, then creates, shows and activates the window;
 * CloseWindow deletes it, so every input helper needs a started window. Mouse helpers map a
 * control and a point into Form1 coordinates, scroll the client area first where that point is
 * hidden, and send the events to the window handle. ObserveWindow and ObserveHeadless fill the
 * same TObservedState, which DifferenceFrom compares whole and FirstDifference explains.
 */
#include "tests/ui/window_driver.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "ui/analysis_tools.h"
#include "ui/client_scroll_area.h"
#include "ui/form1.h"
#include "ui/program_start.h"
#include "ui/window_colours.h"

namespace {

// A colour that NamedColourOf recognises is written by its name, any other as QColor's "#rrggbb"
// text, so a window palette colour and a headless colour name compare as plain strings.
std::string ColourText(const QColor& colour) {
    const auto named = NamedColourOf(colour);
    return named ? std::string(ColourName(*named)) : colour.name().toStdString();
}

// The order is the numbering FirstDifference reports: "design quantity #3" is I_led, and the list
// holds 25 values.
std::vector<double> Quantities(const TDesignState& s) {
    return {s.V_in, s.V_led, s.V_f, s.I_led, s.R_sense, s.L, s.V_in_min, s.V_in_max, s.f_max,
            s.V_sense_high, s.V_sense_low, s.R_switch, s.V_sense, s.V_hyst, s.V_switch, s.R_sense_calc,
            s.L_min, s.f_sw, s.T_sw, s.duty, s.I_led_pp, s.I_sense_peak, s.I_led_real, s.T_r, s.T_f};
}

QWindow* FormWindow() { return Form1->windowHandle(); }

// The part of the client area that the window shows, in its coordinates.
QRect ShownInForm() {
    const QWidget* viewport = Form1->findChild<TClientScrollArea*>()->viewport();
    // The viewport origin is mapped into Form1's coordinates so that it compares directly with
    // control->mapTo(Form1, ...) points.
    return QRect(viewport->mapTo(Form1, QPoint(0, 0)), viewport->size());
}

// Where the user points: a point of the control, scrolled into view first
// where it is not shown, as the user scrolls a window that is smaller than
// its client area; the point must then lie on the control itself.
QPoint PointOn(QWidget* control, QPoint at) {
    // Scrolls only where the chosen point is hidden, so a control that is partly in view is
    // clicked where it stands.
    if (!ShownInForm().contains(control->mapTo(Form1, at))) ScrollIntoView(control);
    // Mapped again after the scroll, because scrolling moves the control within Form1.
    const QPoint inForm = control->mapTo(Form1, at);
    QWidget* hit = Form1->childAt(inForm);
    // childAt gives the topmost widget at the point; anything else covering it, such as a sibling,
    // records a test failure, since the user could not have hit the control there.
    if (hit != control && !control->isAncestorOf(hit))
        QTest::qFail(qPrintable(QStringLiteral("%1 is not under the pointer").arg(control->objectName())), __FILE__,
                     __LINE__);
    return inForm;
}

// Qt's centre rounds down: a 20 x 10 control is hit at (9, 4).
QPoint CentreInForm(QWidget* control) { return PointOn(control, control->rect().center()); }

}  // namespace

TObservedState ObserveWindow(const TForm1& form) {
    TObservedState o;
    for (TEntryField f : kEntryFields) {
        o.entryTexts[IndexOf(f)] = form.Entry(f)->text().toStdString();
        // Entry fields report their Base colour (the field background), result labels below their
        // Window colour.
        o.entryColours[IndexOf(f)] = ColourText(form.Entry(f)->palette().color(QPalette::Base));
    }
    for (TResultLabel l : kResultLabels) {
        o.labelTexts[IndexOf(l)] = form.Result(l)->text().toStdString();
        o.labelColours[IndexOf(l)] = ColourText(form.Result(l)->palette().color(QPalette::Window));
    }
    for (const QString& line : form.Memo1->Lines()) o.messages.push_back(line.toStdString());
    // Quantities and device come from the global DesignState, not from anything the form shows.
    o.quantities = Quantities(DesignState);
    o.device = DesignState.device;
    return o;
}

TObservedState ObserveHeadless(const THeadlessView& view, const TDesignState& state) {
    TObservedState o;
    for (TEntryField f : kEntryFields) {
        o.entryTexts[IndexOf(f)] = view.EntryText(f);
        // The headless view already gives colour values that ColourName turns into names, so no
        // hex fallback is needed here.
        o.entryColours[IndexOf(f)] = ColourName(view.EntryColour(f));
    }
    for (TResultLabel l : kResultLabels) {
        o.labelTexts[IndexOf(l)] = view.LabelText(l);
        o.labelColours[IndexOf(l)] = ColourName(view.LabelColour(l));
    }
    o.messages = view.Messages();
    o.quantities = Quantities(state);
    o.device = state.device;
    return o;
}

// Checks in a fixed order (entry fields, result labels, messages, quantities, device) and returns
// only the first mismatch, or an empty string where none is found.
QString FirstDifference(const TObservedState& w, const TObservedState& h) {
    auto differ = [](const char* what, auto name, const std::string& a, const std::string& b) {
        return QStringLiteral("%1 %2: window '%3', headless '%4'")
            .arg(QLatin1String(what), QString::fromUtf8(name.data(), name.size()), QString::fromStdString(a),
                 QString::fromStdString(b));
    };
    for (TEntryField f : kEntryFields) {
        if (w.entryTexts[IndexOf(f)] != h.entryTexts[IndexOf(f)])
            return differ("text of", EntryFieldName(f), w.entryTexts[IndexOf(f)], h.entryTexts[IndexOf(f)]);
        if (w.entryColours[IndexOf(f)] != h.entryColours[IndexOf(f)])
            return differ("colour of", EntryFieldName(f), w.entryColours[IndexOf(f)], h.entryColours[IndexOf(f)]);
    }
    for (TResultLabel l : kResultLabels) {
        if (w.labelTexts[IndexOf(l)] != h.labelTexts[IndexOf(l)])
            return differ("text of", ResultLabelName(l), w.labelTexts[IndexOf(l)], h.labelTexts[IndexOf(l)]);
        if (w.labelColours[IndexOf(l)] != h.labelColours[IndexOf(l)])
            return differ("colour of", ResultLabelName(l), w.labelColours[IndexOf(l)], h.labelColours[IndexOf(l)]);
    }
    if (w.messages != h.messages) {
        auto join = [](const std::vector<std::string>& lines) {
            std::string all;
            // Each line is followed by " | ", so {"a", "b"} becomes "a | b | ".
            for (const std::string& line : lines) all += line + " | ";
            return all;
        };
        // With an empty name the text reads "messages : window '...', headless '...'".
        return differ("messages", std::string_view(""), join(w.messages), join(h.messages));
    }
    // Doubles are compared exactly; 17 significant digits print enough to tell apart any two
    // values that differ.
    for (std::size_t k = 0; k < w.quantities.size(); ++k)
        if (w.quantities[k] != h.quantities[k])
            return QStringLiteral("design quantity #%1: window %2, headless %3")
                .arg(k)
                .arg(w.quantities[k], 0, 'g', 17)
                .arg(h.quantities[k], 0, 'g', 17);
    if (w.device != h.device) return QStringLiteral("device: window %1, headless %2").arg(w.device).arg(h.device);
    return {};
}

QString DifferenceFrom(const TDesignSession& session) {
    const TObservedState window = ObserveWindow(*Form1);
    const TObservedState headless = ObserveHeadless(session.View(), session.State());
    // The defaulted operator== compares every member; FirstDifference runs only when something
    // differs.
    return window == headless ? QString() : FirstDifference(window, headless);
}

TForm1* StartWindow(const QLocale& locale) {
    // Static, so PrepareApplication runs once per process although each test starts a new window.
    static bool prepared = false;
    if (!prepared) {
        PrepareApplication(*qApp);
        prepared = true;
    }
    // The locale is set before the window is created.
    QLocale::setDefault(locale);
    // Clears the shared design state so that one test's values never carry into the next.
    DesignState = TDesignState{};
    CreateMainWindow();
    ShowMainWindow(*Form1);
    if (qEnvironmentVariableIsSet("QUENLOR_TEST_OPEN_ANALYSIS")) {
        // The analysis window beside the main window, following its passes.
        AnalysisToolsOf(*Form1)->OpenAnalysis();
        if (!QTest::qWaitForWindowExposed(AnalysisToolsOf(*Form1)->Window()))
            qWarning("the analysis window was not shown");
    }
    Form1->activateWindow();
    // A timeout only warns; the test goes on and fails later where the focus matters.
    if (!QTest::qWaitForWindowActive(Form1)) qWarning("the main window did not become active");
    return Form1;
}

void CloseWindow() {
    delete Form1;
    // Nulled so that no helper reaches a deleted window between tests.
    Form1 = nullptr;
}

void Click(QWidget* control) { QTest::mouseClick(FormWindow(), Qt::LeftButton, {}, CentreInForm(control)); }
void Click(QWidget* control, QPoint at, Qt::MouseButton button) {
    QTest::mouseClick(FormWindow(), button, {}, PointOn(control, at));
}

void ScrollIntoView(QWidget* control) {
    const QRect rect(control->mapTo(Form1, QPoint(0, 0)), control->size());
    // Scrolls only when some part of the control lies outside the shown part of the client area.
    if (!ShownInForm().contains(rect)) Form1->findChild<TClientScrollArea*>()->ShowWhole(control, 0);
}
void Press(QWidget* control) { QTest::mousePress(FormWindow(), Qt::LeftButton, {}, CentreInForm(control)); }
void Release(QWidget* control) { QTest::mouseRelease(FormWindow(), Qt::LeftButton, {}, CentreInForm(control)); }

void Key(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(FormWindow(), static_cast<Qt::Key>(key), modifiers);
}

void Key(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // Sends the given text with the key, so the typed text can differ from what the key alone
    // would type.
    QTest::sendKeyEvent(QTest::Click, FormWindow(), static_cast<Qt::Key>(key), text, modifiers);
}

void TypeText(const QString& text) {
    for (char32_t c : text.toUcs4()) {
        // ASCII code points get their key from asciiToKey; any other is sent as Key_unknown
        // carrying only its text.
        const Qt::Key key = c < 128 ? static_cast<Qt::Key>(QTest::asciiToKey(static_cast<char>(c))) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, FormWindow(), key, QString::fromUcs4(&c, 1), Qt::NoModifier);
    }
}

// The count lives in a shared_ptr captured by the lambda, so the connection keeps it alive and
// copies of a TPassCounter read the same count.
TPassCounter::TPassCounter(TForm1& form) : count_(std::make_shared<int>(0)) {
    QObject::connect(form.Memo1, &QPlainTextEdit::textChanged, form.Memo1, [count = count_, memo = form.Memo1] {
        // Counts each change that leaves the message window empty, that is each clearing at the
        // start of a pass.
        if (memo->document()->isEmpty()) ++*count;
    });
}

QString FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    // "(none)" where no widget has the focus.
    return focus ? focus->objectName() : QStringLiteral("(none)");
}
