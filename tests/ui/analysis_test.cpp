// The design tools of the main window driven as a user drives them: the
// context menu on the circuit picture and the keys raise nothing in the
// main window; the analysis window follows each pass and shows what the
// analysis library and quenlor-cli compute; "Use" is a paste and a leave;
// the summary and the report carry the design.

#include <QAbstractButton>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <unistd.h>

#include "files/replace_file.h"
#include "ui/analysis_defaults.h"
#include "report/display_names.h"
#include "report/number_texts.h"
#include "version/version.h"
#include "report/analysis_tables.h"
#include "report/analysis_text.h"
#include "ui/analysis_placement.h"
#include "ui/analysis_tools.h"
#include "ui/form1.h"
#include "design/session.h"
#include "ui/window_design.h"
#include "tests/ui/window_driver.h"

namespace {

TAnalysisTools& Tools() { return *AnalysisToolsOf(*Form1); }

// A point of the picture that no control covers (the left supply wires).
void RightClickPicture() {
    QTest::mouseClick(Form1->windowHandle(), Qt::RightButton, {}, Form1->Image1->mapTo(Form1, QPoint(60, 300)));
}

QMenu* OpenMenu() {
    RightClickPicture();
    QMenu* menu = nullptr;
    if (!QTest::qWaitFor([&menu] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }))
        return nullptr;
    return menu;
}

QAction* MenuEntry(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions())
        if (action->text() == text) return action;
    return nullptr;
}

// Back to the main window after the analysis window took the activation.
void ActivateMainWindow() {
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

// Opens the analysis window by its key and waits for the analysis of the
// design that the newest pass left.
TAnalysisWindow* OpenAnalysisAndWait() {
    Key(Qt::Key_F9);
    TAnalysisWindow* window = Tools().Window();
    if (!window) return nullptr;
    Tools().Runner().WaitUntilIdle();
    return Tools().Shown() ? window : nullptr;
}

QString Cell(QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// Calls act with the modal dialog of type T once it is shown (polling, as
// it runs its own event loop).
template <class T>
void WhenModal(std::function<void(T*)> act, int triesLeft = 100) {
    QTimer::singleShot(20, [act, triesLeft] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) act(dialog);
        else if (triesLeft > 0) WhenModal<T>(act, triesLeft - 1);
    });
}

// Runs the built quenlor-cli and returns its standard output.
QByteArray RunCli(const QStringList& arguments) {
    QProcess cli;
    cli.start(QStringLiteral(QUENLOR_CLI_PATH), arguments);
    if (!cli.waitForFinished(30000) || cli.exitCode() != 0) return {};
    return cli.readAllStandardOutput();
}

}  // namespace

class TAnalysisTest : public QObject {
    Q_OBJECT

private slots:
    void init() { StartWindow(); }
    void cleanup() { CloseWindow(); }

    // The menu's entries by name; opening it, dismissing it, copying and
    // opening the analysis from it raise no change, exit or pass, and the
    // field keeps the focus and its half-typed text.
    void contextMenuRaisesNothing() {
        Click(Form1->u_in);  // leaves u_led: one pass before counting
        Key(Qt::Key_A, Qt::ControlModifier);
        TypeText(QStringLiteral("15"));
        const TObservedState before = ObserveWindow(*Form1);
        TPassCounter passes(*Form1);

        QMenu* menu = OpenMenu();
        QVERIFY(menu);
        QStringList entries;
        for (QAction* action : menu->actions()) entries << action->text();
        QCOMPARE(entries, (QStringList{QStringLiteral("Design analysis..."), QStringLiteral("Copy design summary"),
                                       QStringLiteral("Save design report...")}));
        QCOMPARE(MenuEntry(menu, QStringLiteral("Design analysis..."))->shortcut(), QKeySequence(Qt::Key_F9));
        QCOMPARE(MenuEntry(menu, QStringLiteral("Copy design summary"))->shortcut(),
                 QKeySequence(Qt::SHIFT | Qt::Key_F9));
        QCOMPARE(MenuEntry(menu, QStringLiteral("Save design report..."))->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_F9));
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(FocusName(), QStringLiteral("u_in"));

        menu = OpenMenu();
        QVERIFY(menu);
        QApplication::clipboard()->clear();
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(MenuEntry(menu, QStringLiteral("Copy design summary"))).center());
        QTRY_VERIFY(QApplication::clipboard()->text().contains(QStringLiteral("design summary")));

        menu = OpenMenu();
        QVERIFY(menu);
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(MenuEntry(menu, QStringLiteral("Design analysis..."))).center());
        QTRY_VERIFY(Tools().Window() && Tools().Window()->isVisible());
        Tools().Runner().WaitUntilIdle();
        Tools().Window()->close();
        ActivateMainWindow();

        QCOMPARE(passes.Count(), 0);
        QCOMPARE(FocusName(), QStringLiteral("u_in"));
        const TObservedState after = ObserveWindow(*Form1);
        QVERIFY2(after == before, qPrintable(FirstDifference(after, before)));
        QCOMPARE(Form1->u_in->text(), QStringLiteral("15"));

        Key(Qt::Key_Tab);  // the field's exit still runs when the user leaves it
        QCOMPARE(passes.Count(), 1);
        QCOMPARE(Form1->u_in->text(), QStringLiteral("15.00"));
    }

    // F9 and Shift+F9 in a field move no focus and run no exit or pass.
    void keysRaiseNothing() {
        TPassCounter passes(*Form1);
        const TObservedState before = ObserveWindow(*Form1);
        Key(Qt::Key_F9, Qt::ShiftModifier);
        QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("text/markdown")));
        Key(Qt::Key_F9);
        QVERIFY(Tools().Window() && Tools().Window()->isVisible());
        QCOMPARE(Tools().Window()->windowTitle(), QStringLiteral("Design analysis - RIV320o Quenlor"));
        ActivateMainWindow();
        Key(Qt::Key_F9);  // one instance, raised again
        QCOMPARE(QApplication::topLevelWidgets().count(QWidget::find(Tools().Window()->winId())), 1);
        ActivateMainWindow();
        QCOMPARE(passes.Count(), 0);
        QCOMPARE(FocusName(), QStringLiteral("u_led"));
        QCOMPARE(Form1->u_led->selectedText(), Form1->u_led->text());
        QVERIFY(ObserveWindow(*Form1) == before);
    }

    // After a pass the worst-case table holds, cell for cell, what the
    // library computes for the pass's design with the window's defaults,
    // and its numbers are those of `quenlor-cli analyse --json`.
    void worstCaseFollowsThePass() {
        QVERIFY(OpenAnalysisAndWait());
        ActivateMainWindow();
        Click(Form1->u_in);
        Key(Qt::Key_A, Qt::ControlModifier);
        TypeText(QStringLiteral("15"));
        Key(Qt::Key_Tab);
        Tools().Runner().WaitUntilIdle();
        QCOMPARE(Tools().Shown()->nominal.V_in, 15.0);

        TReportTableWidget* table = Tools().Window()->Table(QStringLiteral("Worst case"));
        QVERIFY(table);
        QCOMPARE(table->accessibleName(), QStringLiteral("Worst case"));
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("nominal"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("minimum"));
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("maximum"));
        QCOMPARE(table->rowCount(), kResultCount);

        const TAnalysis expected = *Analyse(DesignState, WindowAnalysisDefaults(DesignState));
        const TReportTable rows = WorstCaseTable(expected, LocaleNumberFormat());
        for (int r = 0; r < kResultCount; ++r) {
            // The row header is the display name, the result's key its last word.
            QCOMPARE(table->verticalHeaderItem(r)->text(), FromUtf8(std::string(DisplayName(kResultIds[r]))));
            for (int c = 1; c < static_cast<int>(rows.columns.size()); ++c)
                QCOMPARE(Cell(table, r, c - 1), FromUtf8(rows.rows[r][c]));
        }

        const QByteArray json = RunCli({QStringLiteral("analyse"), QStringLiteral("--vin"), QStringLiteral("15"),
                                        QStringLiteral("--vin-range"), QStringLiteral("6:20"),
                                        QStringLiteral("--rsense-tol"), QStringLiteral("1"), QStringLiteral("--l-tol"),
                                        QStringLiteral("20"), QStringLiteral("--json")});
        const QJsonObject results = QJsonDocument::fromJson(json).object().value(QStringLiteral("results")).toObject();
        QCOMPARE(results.size(), kResultCount);
        for (int r = 0; r < kResultCount; ++r) {
            const QString key = table->verticalHeaderItem(r)->text().split(QLatin1Char(' ')).last();
            const QJsonObject result = results.value(key).toObject();
            QVERIFY2(!result.isEmpty(), qPrintable(key));
            const std::string unit(DisplayUnit(kResultIds[r]));
            int column = 0;
            for (const char* key : {"nominal", "min", "max"}) {
                const QString shown = FromUtf8(
                    ValueText(result.value(QLatin1String(key)).toDouble(), unit, LocaleNumberFormat()));
                QCOMPARE(Cell(table, r, column++), shown);
            }
        }
    }

    // "Use VALUE" pastes the value into its field and leaves the field:
    // the window equals the headless session that does the same, and the
    // analysis follows with the new design.
    void useIsPasteAndLeave_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("sense resistor") << "r_sense";
        QTest::newRow("inductor") << "Lin";
    }
    void useIsPasteAndLeave() {
        QFETCH(QString, field);
        const TEntryField f = *EntryFieldByName(field.toStdString());
        QVERIFY(OpenAnalysisAndWait());
        std::string text;
        for (const TCandidate& c : Tools().Shown()->parts.candidates)
            if (kDesignOptions[c.option].field == f && c.enterable && text.empty()) text = c.text;
        QVERIFY(!text.empty());
        auto* use = Tools().Window()->findChild<QAbstractButton*>();
        for (auto* button : Tools().Window()->findChildren<QAbstractButton*>())
            if (button->accessibleName() == QStringLiteral("Use ") + FromUtf8(text)) use = button;
        QCOMPARE(use->accessibleName(), QStringLiteral("Use ") + FromUtf8(text));
        QVERIFY(use->focusPolicy() & Qt::TabFocus);

        TPassCounter passes(*Form1);
        QTest::mouseClick(use, Qt::LeftButton);
        QCOMPARE(passes.Count(), 1);
        TDesignSession session(LocaleNumberFormat());
        session.Paste(f, text);
        session.Leave(f);
        const TObservedState window = ObserveWindow(*Form1);
        const TObservedState headless = ObserveHeadless(session.View(), session.State());
        QVERIFY2(window == headless, qPrintable(FirstDifference(window, headless)));

        Tools().Runner().WaitUntilIdle();
        QCOMPARE(Tools().Shown()->nominal.*(f == TEntryField::r_sense ? &TDesignState::R_sense : &TDesignState::L),
                 session.State().*(f == TEntryField::r_sense ? &TDesignState::R_sense : &TDesignState::L));
    }

    // Tab reaches the "Use" buttons, and Space presses one.
    void useButtonsByKeyboard() {
        QVERIFY(OpenAnalysisAndWait());
        TAnalysisWindow* window = Tools().Window();
        QVERIFY(QTest::qWaitForWindowActive(window));
        TReportTableWidget* parts = window->Table(QStringLiteral("Parts to buy"));
        parts->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), parts);
        QString reached;
        for (int k = 0; k < 10 && !reached.startsWith(QStringLiteral("Use ")); ++k) {
            QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
            reached = QApplication::focusWidget()->accessibleName();
        }
        QVERIFY2(reached.startsWith(QStringLiteral("Use ")), qPrintable(reached));
        TPassCounter passes(*Form1);
        QTest::keyClick(window->windowHandle(), Qt::Key_Space);
        QCOMPARE(passes.Count(), 1);
    }

    // The summary of the start design, as plain text and as Markdown.
    void summaryOfTheStartDesign() {
        Key(Qt::Key_F9, Qt::ShiftModifier);
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        const QString text = mime->text();
        QVERIFY2(text.startsWith(QStringLiteral("LED driver design summary\nDevice: REV3201\nDate: ")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Program: quenlor ") + QString::fromUtf8(kQuenlorVersion.data(), kQuenlorVersion.size())));
        // Tables as tab-separated columns, for a spreadsheet.
        QVERIFY(text.contains(QStringLiteral("supply voltage V_in\t12.00 V\n")));
        QVERIFY(text.contains(QString::fromUtf8("calculated sense resistor R_sense_calc\t0.282 \u03a9\n")));
        QVERIFY(text.contains(QStringLiteral("switching frequency f_sw\t500 kHz\n")));
        // The start prompt is guidance, not a finding.
        QVERIFY(!text.contains(QStringLiteral("TAB")));
        const QString markdown = QString::fromUtf8(mime->data(QStringLiteral("text/markdown")));
        QVERIFY(markdown.startsWith(QStringLiteral("# LED driver design summary\n")));
        QVERIFY(markdown.contains(QStringLiteral("| supply voltage V_in | 12.00 V |\n")));
        QVERIFY(markdown.contains(QStringLiteral("| switching frequency f_sw | 500 kHz |\n")));
    }

    // A refused setting marks its own field and says why beside it; the
    // plots and tables stay, said to be of the settings last taken, and no
    // report takes them; good settings bring the analysis back.
    void refusedSettingsAreShown() {
        QVERIFY(OpenAnalysisAndWait());
        TAnalysisWindow* window = Tools().Window();
        QTRY_VERIFY(window->PlotsDone());
        auto* grid = window->findChild<QLineEdit*>(QStringLiteral("setting grid"));
        QVERIFY(grid);
        grid->setText(QStringLiteral("1"));
        emit grid->editingFinished();
        QCOMPARE(window->Status()->text(),
                 QStringLiteral("The analysis cannot run: the grid needs at least 2 values per quantity. "
                                "What is shown below is of the settings last taken."));
        QCOMPARE(window->Settings().RefusalOf(grid), QStringLiteral("the grid needs at least 2 values per quantity"));
        QVERIFY(grid->accessibleDescription().contains(QStringLiteral("at least 2 values")));
        QCOMPARE(window->Settings().RefusalOf(window->Settings().Field(TSettingField::LTolerance)), QString());
        QCOMPARE(window->Table(QStringLiteral("Worst case"))->rowCount(), kResultCount);
        QVERIFY(window->Plot(TPlotId::SwitchingFrequency)->chart()->series().size() >= 4);
        QVERIFY(!Tools().Shown());

        grid->setText(QStringLiteral("3"));
        emit grid->editingFinished();
        Tools().Runner().WaitUntilIdle();
        QVERIFY(Tools().Shown());
        QCOMPARE(Tools().Shown()->worstCase.points, 27u);
        QCOMPARE(window->Table(QStringLiteral("Worst case"))->rowCount(), kResultCount);
        QCOMPARE(window->Settings().RefusalOf(grid), QString());
    }

    // One end of a range given: the other is the default its field shows.
    void rangeWithOneEndGiven() {
        QVERIFY(OpenAnalysisAndWait());
        TAnalysisWindow* window = Tools().Window();
        QLineEdit* from = window->Settings().Field(TSettingField::VinFrom);
        QCOMPARE(window->Settings().Field(TSettingField::VinTo)->placeholderText(), QStringLiteral("20.00"));
        from->setText(QStringLiteral("9"));
        emit from->editingFinished();
        Tools().Runner().WaitUntilIdle();
        QVERIFY(Tools().Shown());
        QCOMPARE(Tools().Shown()->settings.vinRange->low, 9.0);
        QCOMPARE(Tools().Shown()->settings.vinRange->high, 20.0);
        from->clear();
        emit from->editingFinished();
        Tools().Runner().WaitUntilIdle();
    }

    // Escape and Ctrl+W close the analysis window, from a settings field too.
    void keysCloseTheWindow_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }
    void keysCloseTheWindow() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QVERIFY(OpenAnalysisAndWait());
        TAnalysisWindow* window = Tools().Window();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->Settings().Field(TSettingField::Grid)->setFocus();
        QTest::keyClick(window->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!window->isVisible());
        ActivateMainWindow();
    }

    // On a screen with room for both, the analysis window opens beside the
    // main window and covers none of it; it keeps its place for the run.
    void placedBesideTheMainWindow() {
        const QRect available = Form1->screen()->availableGeometry();
        const int room = std::max(available.right() - Form1->frameGeometry().right(),
                                  Form1->frameGeometry().left() - available.left());
        if (room < kAnalysisMinimumWidth + kBesideGap) QSKIP("the screen has no room for both");
        QVERIFY(OpenAnalysisAndWait());
        TAnalysisWindow* window = Tools().Window();
        QVERIFY(!window->frameGeometry().intersects(Form1->frameGeometry()));
        QVERIFY(available.contains(window->frameGeometry()));
        const QPoint moved = window->pos() + QPoint(-20, 10);
        window->move(moved);
        window->close();
        ActivateMainWindow();
        Key(Qt::Key_F9);
        QCOMPARE(window->pos(), moved);
    }

    // After every update a table whose columns fit fills its width and holds
    // no room for a scroll bar; one whose columns do not fit scrolls and
    // cuts no cell.
    void tablesFillTheirWidth() {
        QVERIFY(OpenAnalysisAndWait());
        TAnalysisWindow* window = Tools().Window();
        TReportTableWidget* table = window->Table(QStringLiteral("Part stresses"));
        for (int width : {1400, 500, 1400}) {
            window->resize(width, 700);
            ActivateMainWindow();
            Click(Form1->u_in);
            Key(Qt::Key_A, Qt::ControlModifier);
            TypeText(width == 500 ? QStringLiteral("14") : QStringLiteral("13"));
            Key(Qt::Key_Tab);
            Tools().Runner().WaitUntilIdle();
            QTRY_VERIFY(table->height() == table->sizeHint().height());
            int rows = 0;
            for (int r = 0; r < table->rowCount(); ++r) rows += table->rowHeight(r);
            const int bare = table->horizontalHeader()->height() + rows + 2 * table->frameWidth();
            if (width == 1400) {
                QCOMPARE(table->horizontalHeader()->length(), table->viewport()->width());
                QCOMPARE(table->height(), bare);
            } else {
                QVERIFY(table->horizontalHeader()->length() > table->viewport()->width());
                QCOMPARE(table->height(), bare + table->horizontalScrollBar()->sizeHint().height());
            }
        }
    }

    // The Waveforms section simulates the design of each pass with the
    // comparator delay of the settings, which the analysis takes too
    // (0 ns: the ideal model, no delay).
    void waveformsFollowTheDesign() {
        if (qEnvironmentVariableIsSet("QUENLOR_NGSPICE_LIBRARY")) QSKIP("run without the simulator");
        QVERIFY(OpenAnalysisAndWait());
        TAnalysisWindow* window = Tools().Window();
        TWaveformSection* waves = window->Waveforms();
        QTRY_VERIFY_WITH_TIMEOUT(waves->Idle(), 30000);
        QVERIFY2(waves->Status()->text().startsWith(QStringLiteral("Simulated in ngspice")),
                 qPrintable(waves->Status()->text()));
        QCOMPARE(waves->Table()->rowCount(), 6);
        QVERIFY(waves->Plot()->isVisibleTo(window) && waves->Table()->isVisibleTo(window));
        QVERIFY(!Tools().Shown()->settings.delayNs);
        const QString idealPeak = waves->Table()->item(2, 0)->text();

        QLineEdit* delay = window->Settings().Field(TSettingField::Delay);
        delay->setText(QStringLiteral("200"));
        emit delay->editingFinished();
        Tools().Runner().WaitUntilIdle();
        QCOMPARE(Tools().Shown()->settings.delayNs, 200.0);
        QTRY_VERIFY_WITH_TIMEOUT(waves->Idle(), 30000);
        // The current overshoots the upper threshold by the delay's slope.
        QVERIFY2(waves->Table()->item(2, 0)->text() != idealPeak, qPrintable(idealPeak));
        delay->setText(QStringLiteral("0"));
        emit delay->editingFinished();
        Tools().Runner().WaitUntilIdle();
        QTRY_VERIFY_WITH_TIMEOUT(waves->Idle(), 30000);
    }

    // Without the simulator's library the section says so in one line and
    // the rest of the window works.
    void waveformsWithoutTheSimulator() {
        if (!qEnvironmentVariableIsSet("QUENLOR_NGSPICE_LIBRARY")) QSKIP("run with a missing simulator library");
        QVERIFY(OpenAnalysisAndWait());
        TWaveformSection* waves = Tools().Window()->Waveforms();
        QTRY_VERIFY_WITH_TIMEOUT(waves->Idle(), 30000);
        const QString status = waves->Status()->text();
        QVERIFY2(status.startsWith(QStringLiteral("No simulation: circuit simulation needs ngspice")), qPrintable(status));
        QVERIFY(!status.contains(QLatin1Char('\n')));
        QCOMPARE(waves->Table()->rowCount(), 0);
        // No empty plot or table in its place.
        QVERIFY(!waves->Plot()->isVisibleTo(waves) && !waves->Table()->isVisibleTo(waves));
        QCOMPARE(Tools().Window()->Table(QStringLiteral("Worst case"))->rowCount(), kResultCount);
    }

    // The settings show two fields to a row where the window is wide enough,
    // else one, and never cut a label.
    void settingsFollowTheWidth() {
        QVERIFY(OpenAnalysisAndWait());
        TAnalysisWindow* window = Tools().Window();
        QLineEdit* from = window->Settings().Field(TSettingField::VinFrom);
        QLineEdit* to = window->Settings().Field(TSettingField::VinTo);
        for (int width : {1400, 690, 1400}) {
            window->resize(width, 700);
            QTRY_COMPARE(from->y() == to->y(), width == 1400);
            for (QLabel* label : window->Settings().findChildren<QLabel*>())
                if (label->isVisible() && !label->wordWrap())
                    QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        }
    }

    // Every Tab stop of the analysis window does something: no plot takes one.
    void tabStopsAreControls() {
        QVERIFY(OpenAnalysisAndWait());
        for (QChartView* view : Tools().Window()->findChildren<QChartView*>())
            QCOMPARE(view->focusPolicy(), Qt::NoFocus);
    }

    // A settings field left with refused settings by a press on a Use button
    // replaces the buttons from inside that press, and one left by the
    // main window's closing finishes into a window being destroyed: neither
    // touches what is gone (the sanitizer build sees it).
    void settingsFinishedByAPressOrTheClose() {
        QVERIFY(OpenAnalysisAndWait());
        TAnalysisWindow* window = Tools().Window();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QAbstractButton* use = nullptr;
        for (auto* button : window->findChildren<QAbstractButton*>())
            if (button->text().startsWith(QStringLiteral("Use ")) && !use) use = button;
        QVERIFY(use);
        auto* grid = window->findChild<QLineEdit*>(QStringLiteral("setting grid"));
        QTest::mouseClick(grid, Qt::LeftButton);
        QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(grid, QStringLiteral("1"));
        QTest::mouseClick(use, Qt::LeftButton);
        QVERIFY(window->Status()->text().startsWith(QStringLiteral("The analysis cannot run")));

        QTest::mouseClick(grid, Qt::LeftButton);
        QTest::keyClicks(grid, QStringLiteral("0"));
        CloseWindow();
    }

    // The plots carry names and their content in words.
    void plotsAreDescribed() {
        QVERIFY(OpenAnalysisAndWait());
        QTRY_VERIFY(Tools().Window()->PlotsDone());
        QChartView* frequency = Tools().Window()->Plot(TPlotId::SwitchingFrequency);
        QCOMPARE(frequency->accessibleName(), QStringLiteral("Switching frequency f_sw against V_in"));
        QVERIFY(frequency->accessibleDescription().contains(QStringLiteral("Over V_in 6.00 V to 20.00 V")));
        QVERIFY(frequency->accessibleDescription().contains(QStringLiteral("f_max 1,000 kHz")));
        QVERIFY(frequency->chart()->series().size() >= 4);
    }

    // The report: a whole PDF with the design and the analysis, made on a
    // worker; read back. The analysis is there whether or not the analysis
    // window was opened (then under the window's defaults).
    void reportIsWrittenWhole_data() {
        QTest::addColumn<bool>("analysisOpen");
        QTest::newRow("analysis window never opened") << false;
        QTest::newRow("analysis window open") << true;
    }
    void reportIsWrittenWhole() {
        QFETCH(bool, analysisOpen);
        if (analysisOpen) QVERIFY(OpenAnalysisAndWait());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("report.pdf"));
        const QFuture<TSaveOutcome> saved = Tools().WriteReport(path, QStringLiteral("Lamp board"));
        QTRY_VERIFY_WITH_TIMEOUT(saved.isFinished(), 60000);
        QVERIFY2(saved.result().written, qPrintable(saved.result().error));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));

        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
        QProcess reader;
        reader.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY(reader.waitForFinished(30000));
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        for (const char* expected : {"LED driver design report", "Lamp board", "12.00", "23.690", "Worst case",
                                     "Parts to buy", "Part stresses", "Switching frequency", "I_led_real",
                                     "quenlor-cli analyse --device REV3201", "--vin-range 6:20"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
    }

    // A report that cannot be written leaves no file and says so in a box.
    void failedReportLeavesNoFile() {
        QTemporaryDir folder;
        QString target;
        if (geteuid() == 0) {
            // root writes anywhere: a folder that is a file stands in.
            QFile blocker(folder.filePath(QStringLiteral("not-a-folder")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            target = blocker.fileName() + QStringLiteral("/report.pdf");
        } else {
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
            target = folder.filePath(QStringLiteral("report.pdf"));
        }
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        QString message, chosen;
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            dialog->selectFile(target);
            // Then the title, and, once the worker has failed, the box.
            WhenModal<QInputDialog>([&](QInputDialog* title) {
                WhenModal<QMessageBox>(
                    [&](QMessageBox* box) {
                        message = box->text();
                        box->accept();
                    },
                    3000);
                title->accept();
            });
            static_cast<QDialog*>(dialog)->accept();
            chosen = dialog->selectedFiles().value(0);
        });
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        Key(Qt::Key_F9, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!message.isEmpty(), 60000);
        // The line of the file writer that the command line prints too.
        std::string reason;
        QVERIFY(!ReplaceFile(QFile::encodeName(chosen).toStdString(), "x", reason));
        QCOMPARE(message, QStringLiteral("The report could not be saved: %1.").arg(QString::fromLocal8Bit(reason)));
        QVERIFY(!QFile::exists(target));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Closing the analysis window changes nothing; closing the main window
    // closes the analysis window too.
    void closingFollowsTheMainWindow() {
        QVERIFY(OpenAnalysisAndWait());
        const TObservedState before = ObserveWindow(*Form1);
        Tools().Window()->close();
        QVERIFY(ObserveWindow(*Form1) == before);
        ActivateMainWindow();
        Key(Qt::Key_F9);
        QVERIFY(Tools().Window()->isVisible());
        Form1->close();
        QVERIFY(!Tools().Window()->isVisible());
    }
};

QTEST_MAIN(TAnalysisTest)
#include "analysis_test.moc"
