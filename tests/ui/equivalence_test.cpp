// Session scripts of the headless command replayed twice: through the real
// window by clicks and key strokes, and through the headless session. The
// texts, colours, message lines and design state must agree after every
// step; this is what shows that the window's adapters keep the toolkit
// semantics that the design calculation relies on.
//
// QUENLOR_SCRIPT=FILE adds FILE as one more case (a first line "#script ,"
// names the comma as decimal separator), e.g. a script that the monkey
// test printed.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTest>

#include "design/entry_rules.h"
#include "ui/form1.h"
#include "design/session.h"
#include "design/session_script.h"
#include "tests/ui/window_driver.h"

namespace {

QString FromUcs4(const QList<uint>& codePoints, qsizetype from, qsizetype count) {
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()) + from, count);
}

// One alteration that leaves wanted in the field, as the user makes it:
// the differing middle of the text is selected (selecting alters nothing,
// so it is set directly) and typed over (one character), pasted over
// (several) or deleted (none). An equal text retypes the last character.
QString EditOnWindow(TEntryField field, const QString& wanted) {
    TEntryEdit* edit = Form1->Entry(field);
    const QList<uint> from = edit->text().toUcs4();
    const QList<uint> to = wanted.toUcs4();
    qsizetype prefix = 0;
    while (prefix < from.size() && prefix < to.size() && from[prefix] == to[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < from.size() - prefix && suffix < to.size() - prefix &&
           from[from.size() - 1 - suffix] == to[to.size() - 1 - suffix])
        ++suffix;
    if (from == to) {
        if (from.isEmpty()) return QStringLiteral("an empty field cannot be altered to the empty text");
        prefix = from.size() - 1;
        suffix = 0;
    }
    const qsizetype removed = from.size() - prefix - suffix;
    const QString inserted = FromUcs4(to, prefix, to.size() - prefix - suffix);
    if (!inserted.isEmpty() && to.size() - prefix - suffix > EntryFieldInfo(field).maxLength - from.size() + removed)
        return QStringLiteral("the field's length limit refuses this edit");
    const int start = static_cast<int>(FromUcs4(from, 0, prefix).size());
    const int length = static_cast<int>(FromUcs4(from, prefix, removed).size());
    if (length > 0) edit->setSelection(start, length);
    else edit->setCursorPosition(start);
    if (inserted.isEmpty()) {
        Key(Qt::Key_Delete);
    } else if (to.size() - prefix - suffix == 1) {
        TypeText(inserted);
    } else {
        QApplication::clipboard()->setText(inserted);
        Key(Qt::Key_V, Qt::ControlModifier);
    }
    return {};
}

// The entry field that has the focus, if any.
TEntryEdit* FocusedField() { return dynamic_cast<TEntryEdit*>(QApplication::focusWidget()); }

// Puts the focus into the field by a click. A script leaves a field before
// it works elsewhere, as the user must; moving the focus out of a field
// without that would run an exit rule that the script does not have.
QString FocusField(TEntryEdit* edit) {
    TEntryEdit* focused = FocusedField();
    if (focused == edit) return {};
    if (focused) return QStringLiteral("the script leaves %1 without 'leave'").arg(focused->objectName());
    Click(edit);
    return {};
}

void SelectAll() { Key(Qt::Key_A, Qt::ControlModifier); }

// Carries out one script command on the window as a user would.
QString PerformOnWindow(const TScriptCommand& c) {
    TEntryEdit* edit = Form1->Entry(c.field);
    const QString text = QString::fromStdString(c.text);
    switch (c.verb) {
        case TScriptVerb::Type:
            if (QString error = FocusField(edit); !error.isEmpty()) return error;
            SelectAll();
            if (text.isEmpty()) Key(Qt::Key_Delete);
            else TypeText(text);
            return {};
        case TScriptVerb::Paste:
            if (QString error = FocusField(edit); !error.isEmpty()) return error;
            SelectAll();
            QApplication::clipboard()->setText(text);
            Key(Qt::Key_V, Qt::ControlModifier);
            return {};
        case TScriptVerb::Edit:
            if (QString error = FocusField(edit); !error.isEmpty()) return error;
            return EditOnWindow(c.field, text);
        case TScriptVerb::Enter:
            if (QString error = FocusField(edit); !error.isEmpty()) return error;
            Key(Qt::Key_Return);
            return {};
        case TScriptVerb::Leave:
            if (QString error = FocusField(edit); !error.isEmpty()) return error;
            // Out to a control that is no entry field: Tab from Lin lands on
            // the selected device button, Shift+Tab from u_led on End.
            if (c.field == TEntryField::Lin) Key(Qt::Key_Tab);
            else if (c.field == TEntryField::u_led) Key(Qt::Key_Tab, Qt::ShiftModifier);
            else Click(Form1->Memo1);
            return FocusedField() ? QStringLiteral("the focus stayed in a field") : QString();
        case TScriptVerb::Device:
            if (TEntryEdit* focused = FocusedField())
                return QStringLiteral("the script picks a device from %1 without 'leave'").arg(focused->objectName());
            Click(Form1->DeviceButton(c.device));
            return {};
        case TScriptVerb::Show: return {};
    }
    return QStringLiteral("unknown command");
}

}  // namespace

class TEquivalenceTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { CloseWindow(); }

    void replay_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("script");
        const QLocale stop(QLocale::English, QLocale::UnitedStates);
        const QLocale comma(QLocale::German, QLocale::Germany);
        QTest::newRow("road of one event") << stop << "leave u_led\ntype u_in 24\nleave u_in";
        QTest::newRow("Enter then leave u_led 25") << stop << "type u_led 25\nenter u_led\nleave u_led";
        QTest::newRow("Enter then leave u_f 5") << stop << "leave u_led\ntype u_f 5\nenter u_f\nleave u_f";
        QTest::newRow("emptied i_led") << stop << "leave u_led\ntype i_led \nenter i_led\nleave i_led";
        QTest::newRow("letters and signs") << stop
                                           << "leave u_led\ntype r_sense 0.2x5\nleave r_sense\ntype u_in -7\n"
                                              "leave u_in\ntype i_led 1,5\nleave i_led";
        QTest::newRow("1e400 typed and pasted") << stop << "leave u_led\ntype Lin 1e400\nenter Lin\nleave Lin\n"
                                                           "paste Lin 1e400\nleave Lin";
        QTest::newRow("typing limit and long program texts")
            << stop << "leave u_led\ntype u_in 1234567\nleave u_in\npaste Lin 150.0001\nleave Lin\n"
                       "paste Lin 123456789\nleave Lin\ntype Lin 0\nleave Lin";
        QTest::newRow("devices") << stop << "leave u_led\ndevice 3\ntype u_in 40\nleave u_in\ndevice 2\n"
                                            "device 2\ndevice 1\ntype i_led 5\nleave i_led\ndevice ZUZ3203";
        QTest::newRow("zero LED voltage and ideal diode")
            << stop << "type u_led 0\nleave u_led\ntype u_f 0\nleave u_f\ntype r_sense 0\nenter r_sense\nleave r_sense";
        QTest::newRow("frequency limits") << stop << "leave u_led\ntype Lin 1\nleave Lin\ntype Lin 9000\nleave Lin";
        QTest::newRow("comma separator") << comma
                                         << "leave u_led\ntype u_in 12,5\nleave u_in\ntype u_led 7.5\nleave u_led\n"
                                            "paste r_sense 0,33\nenter r_sense\nleave r_sense\ndevice 3\ntype Lin 100\nleave Lin";
        // An edit that leaves the text as it was is no alteration: the field
        // keeps its colour and the value that the exit rule or the pass set.
        QTest::newRow("the same text pasted and typed over") << stop << "leave u_led\ntype Lin 1\nleave Lin\npaste Lin 20.847\n"
                                                                     "leave Lin\nedit Lin 20.847\nleave Lin";
        QTest::newRow("the same text over a raised value") << stop << "leave u_led\npaste u_in 3\nleave u_in\nenter u_in\npaste u_in 7.72\n"
                                                                    "edit u_in 7.72\nenter u_in\nleave u_in";
        QTest::newRow("edits inside the text") << stop << "leave u_led\ntype Lin 1000\nleave Lin\nedit Lin 100.000\n"
                                                          "edit Lin 100.0\nedit Lin 10x0.0\nedit Lin 5\nenter Lin\nleave Lin\n"
                                                          "edit u_in 12.00\u00b5\nedit u_in 1\nleave u_in";
        if (const QByteArray file = qgetenv("QUENLOR_SCRIPT"); !file.isEmpty()) {
            QFile script(QString::fromLocal8Bit(file));
            if (!script.open(QIODevice::ReadOnly)) qFatal("cannot read QUENLOR_SCRIPT %s", file.constData());
            const QString text = QString::fromUtf8(script.readAll());
            QTest::newRow("QUENLOR_SCRIPT") << (text.startsWith(QStringLiteral("#script ,")) ? comma : stop) << text;
        }
    }
    void replay() {
        QFETCH(QLocale, locale);
        QFETCH(QString, script);
        StartWindow(locale);
        TDesignSession session(LocaleNumberFormat());

        auto compare = [&](const QString& step) {
            const QString difference = DifferenceFrom(session);
            QVERIFY2(difference.isEmpty(), qPrintable(step + QStringLiteral(": ") + difference));
        };
        compare(QStringLiteral("start"));
        for (const QString& line : script.split(QLatin1Char('\n'))) {
            const TScriptLine parsed = ParseScriptLine(line.toStdString());
            if (std::holds_alternative<std::nullopt_t>(parsed)) continue;
            const auto* command = std::get_if<TScriptCommand>(&parsed);
            QVERIFY2(command, qPrintable(QStringLiteral("not a command: ") + line));
            const QString error = PerformOnWindow(*command);
            QVERIFY2(error.isEmpty(), qPrintable(line + QStringLiteral(": ") + error));
            Perform(session, *command);
            compare(line);
            if (QTest::currentTestFailed()) return;
        }
    }
};

QTEST_MAIN(TEquivalenceTest)
#include "equivalence_test.moc"
