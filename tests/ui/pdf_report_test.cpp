// The PDF report as its reader meets it, read back with poppler's tools:
// `quenlor --report` on a machine without a display, with its sections,
// title block, page numbers and embedded fonts, and the command that
// recomputes it read back by a shell and the option reader; its usage and
// write errors, --version and --help, and the line without a display; a
// long table's header on every page it reaches, its rows never split; a
// heading never alone at a page's foot; plots two to a page; and the
// helpers that keep values whole and ticks readable.

#include <QBuffer>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <cmath>

#include "cli/analysis_options.h"
#include "report/plot.h"
#include "ui/pdf_report.h"
#include "ui/plot_painter.h"
#include "ui/report_document.h"
#include "ui/report_text.h"
#include "ui/table_widths.h"
#include "version/version.h"

namespace {

// One fixed day, so that the date is known.
constexpr const char* kSourceDateEpoch = "1797292800";
constexpr const char* kThatDay = "2026-12-15";

QString Tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

// The text of pages first to last (all when 0), laid out as on the page.
QString PdfText(const QString& path, int first = 0, int last = 0) {
    QStringList arguments{QStringLiteral("-layout")};
    if (first > 0) arguments << QStringLiteral("-f") << QString::number(first);
    if (last > 0) arguments << QStringLiteral("-l") << QString::number(last);
    QProcess reader;
    reader.start(Tool("pdftotext"), arguments << path << QStringLiteral("-"));
    reader.waitForFinished(30000);
    return QString::fromUtf8(reader.readAllStandardOutput());
}

struct TRun {
    int status = -1;
    QString error, output;
};

// quenlor as started where there is no display: no platform, no DISPLAY.
TRun RunQuenlor(const QStringList& arguments, const QString& folder = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QString::fromLatin1(kSourceDateEpoch));
    QProcess quenlor;
    quenlor.setProcessEnvironment(environment);
    quenlor.setWorkingDirectory(folder);
    quenlor.start(QStringLiteral(QUENLOR_PATH), arguments);
    if (!quenlor.waitForFinished(120000)) return {};
    return {quenlor.exitStatus() == QProcess::NormalExit ? quenlor.exitCode() : -1,
            QString::fromUtf8(quenlor.readAllStandardError()), QString::fromUtf8(quenlor.readAllStandardOutput())};
}

// The words a POSIX shell reads from a command line.
std::vector<std::string> ShellWords(const QString& command) {
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("set -- ") + command.trimmed() + QStringLiteral("; printf '%s\\0' \"$@\"")});
    shell.waitForFinished(30000);
    std::vector<std::string> words;
    for (const QByteArray& word : shell.readAllStandardOutput().split('\0'))
        if (!word.isEmpty()) words.push_back(word.toStdString());
    return words;
}

std::vector<std::string> Strings(const QStringList& list) {
    std::vector<std::string> out;
    for (const QString& item : list) out.push_back(item.toStdString());
    return out;
}

// The document of a report laid out as on pages of a PDF, and the page of
// the first block whose text starts with a given text.
class TLaidOut {
public:
    explicit TLaidOut(const TReport& report) : writer_(&buffer_) {
        buffer_.open(QIODevice::WriteOnly);
        page_ = QSizeF(writer_.width(), writer_.height() * 0.9);
        document_ = std::make_unique<TReportDocument>(report, writer_, page_, TNumberFormat{});
    }
    // The page of the first line (or the last) of the first block that starts with start.
    int PageOf(const QString& start, bool lastLine = false) const {
        QTextDocument& document = document_->Document();
        for (QTextBlock block = document.begin(); block != document.end(); block = block.next())
            if (block.text().startsWith(start)) return PageOfLine(block, lastLine ? block.layout()->lineCount() - 1 : 0);
        return -1;
    }
    // The pages of the drawings, in order.
    std::vector<int> DrawingPages() const {
        std::vector<int> pages;
        QTextDocument& document = document_->Document();
        for (QTextBlock block = document.begin(); block != document.end(); block = block.next())
            if (block.text() == QString(QChar::ObjectReplacementCharacter)) pages.push_back(PageOfLine(block));
        return pages;
    }

private:
    // Where the block's first line is drawn: its layout's place (which
    // blockBoundingRect gives) plus the line's own offset, which the
    // document adds when it moves the line to the next page.
    int PageOfLine(const QTextBlock& block, int line = 0) const {
        const double top = document_->Document().documentLayout()->blockBoundingRect(block).top() +
                           block.layout()->lineAt(line).y();
        return static_cast<int>(std::floor((top + 1) / page_.height()));
    }

    QBuffer buffer_;
    QPdfWriter writer_;
    QSizeF page_;
    std::unique_ptr<TReportDocument> document_;
};

TReportTable NumberedTable(int rows) {
    TReportTable table{"Readings", {"quantity", "value"}, {}, {}};
    for (int k = 1; k <= rows; ++k) table.rows.push_back({"row " + std::to_string(k), std::to_string(k) + " V"});
    return table;
}

std::shared_ptr<const TPlot> SimplePlot(int k) {
    auto plot = std::make_shared<TPlot>();
    plot->title = "Plot " + std::to_string(k);
    plot->x = NiceAxis("x (V)", 0, 10);
    plot->y = NiceAxis("y (A)", 0, 1);
    plot->series = {{"y", TSeriesStyle::Curve, {{0, 0}, {10, 1}}, {}, 0}};
    plot->words = "Caption of plot " + std::to_string(k) + ".";
    return plot;
}

}  // namespace

class TPdfReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (Tool("pdftotext").isEmpty() || Tool("pdfinfo").isEmpty() || Tool("pdffonts").isEmpty())
            QSKIP("poppler-utils (pdftotext, pdfinfo, pdffonts) is not installed");
    }

    // Written without a display: every section, the title block with the
    // date and version, "page k of n" on every page, fonts embedded, and
    // the command that, read back as a shell reads it, gives the settings.
    void headlessReport() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("report.pdf"));
        const QStringList options{
            QStringLiteral("--device"), QStringLiteral("DUZ3202"), QStringLiteral("--vled"), QStringLiteral("9,5"),
            QStringLiteral("--iled"), QStringLiteral("0,5"), QStringLiteral("--vin-range"), QStringLiteral("12:30"),
            QStringLiteral("--rsense-tol"), QStringLiteral("1"), QStringLiteral("--l-tol"), QStringLiteral("20"),
            QStringLiteral("--samples"), QStringLiteral("200"), QStringLiteral("--margin-saturation"),
            QStringLiteral("1.5"), QStringLiteral("--decimal-separator"), QStringLiteral(","),
            QStringLiteral("--thousands-separator"), QStringLiteral(".")};
        const TRun run = RunQuenlor(QStringList{QStringLiteral("--report"), path, QStringLiteral("--title"),
                                                QStringLiteral("Lamp board, rev. B")} + options);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.error, QString());

        const QString text = PdfText(path);
        for (const char* expected :
             {"LED driver design report", "Lamp board, rev. B", "Device: DUZ3202", "Circuit", "Design",
              "Operating points", "Bill of materials", "Worst case", "Waveform", "To recompute"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
        QVERIFY(text.contains(QStringLiteral("Date: ") + QLatin1String(kThatDay)));
        QVERIFY(text.contains(QStringLiteral("Program: quenlor ") + QLatin1String(kQuenlorVersion)));
        const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("page 1 of (\\d+)")).match(text);
        QVERIFY(pages.hasMatch());
        const int count = pages.captured(1).toInt();
        QVERIFY(count > 3);
        for (int k = 1; k <= count; ++k)
            QVERIFY2(PdfText(path, k, k).contains(QStringLiteral("page %1 of %2").arg(k).arg(count)), qPrintable(QString::number(k)));

        QProcess fonts;
        fonts.start(Tool("pdffonts"), {path});
        QVERIFY(fonts.waitForFinished(30000));
        const QStringList rows = QString::fromUtf8(fonts.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QVERIFY(!rows.isEmpty());
        for (const QString& row : rows) QVERIFY2(row.contains(QLatin1String(" yes ")), qPrintable(row));

        // The command as printed (its lines continued with " \"), through the shell.
        const qsizetype start = text.indexOf(QLatin1String("quenlor-cli analyse"));
        QVERIFY(start >= 0);
        QCOMPARE(text.count(QLatin1String("--margin-diode-current")), 1);
        QString command;
        for (const QString& line : text.mid(start).split(QLatin1Char('\n'))) {
            command += line + QLatin1Char('\n');
            if (!line.trimmed().endsWith(QLatin1Char('\\'))) break;
        }
        std::vector<std::string> words = ShellWords(command);
        QVERIFY2(words.size() > 3, qPrintable(command));
        QCOMPARE(words.back(), std::string("--json"));
        TAnalyseRequest printed, given;
        QVERIFY(!ReadAnalyseArguments(std::vector<std::string>(words.begin() + 2, words.end() - 1), printed));
        QVERIFY(!ReadAnalyseArguments(Strings(options), given));
        QVERIFY(printed == given);
    }

    // One line on standard error, the exit status, and no file.
    void usageAndWriteErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        const QString report = QStringLiteral("--report");
        QTest::newRow("option without --report") << QStringList{QStringLiteral("--vin"), QStringLiteral("12")} << 2
                                                  << "quenlor: the options go with --report FILE.pdf (see quenlor --help)";
        QTest::newRow("unknown option") << QStringList{report, QStringLiteral("r.pdf"), QStringLiteral("--vinn")} << 2
                                        << "quenlor: unknown option '--vinn' (see quenlor --help)";
        QTest::newRow("margin below 1")
            << QStringList{report, QStringLiteral("r.pdf"), QStringLiteral("--margin-diode-voltage"), QStringLiteral("0.5")}
            << 2 << "quenlor: the diode voltage margin must be a factor of 1 or more, not '0.5' (see quenlor --help)";
        QTest::newRow("settings the analysis refuses")
            << QStringList{report, QStringLiteral("r.pdf"), QStringLiteral("--grid"), QStringLiteral("1")} << 2
            << "quenlor: the grid needs at least 2 values per quantity (see quenlor --help)";
        QTest::newRow("report twice") << QStringList{report, QStringLiteral("r.pdf"), report, QStringLiteral("s.pdf")}
                                      << 2 << "quenlor: --report given twice (see quenlor --help)";
        QTest::newRow("folder missing") << QStringList{report, QStringLiteral("missing/r.pdf")} << 1
                                        << "quenlor: cannot create a file in missing: No such file or directory";
        QTest::newRow("no options, no display")
            << QStringList() << 1
            << "quenlor: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); `quenlor "
               "--report FILE.pdf` writes the design report without one, and quenlor-cli calculates designs on the "
               "command line";
    }
    void usageAndWriteErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, error);
        QTemporaryDir folder;
        const TRun run = RunQuenlor(arguments, folder.path());
        QCOMPARE(run.status, status);
        QCOMPARE(run.error, error + QLatin1Char('\n'));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void versionAndHelp() {
        const TRun version = RunQuenlor({QStringLiteral("--version")});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.output, QStringLiteral("quenlor ") + QLatin1String(kQuenlorVersion) + QLatin1Char('\n'));
        const TRun help = RunQuenlor({QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        QVERIFY(help.output.startsWith(QLatin1String("Usage:\n  quenlor\n  quenlor --report FILE.pdf")));
    }

    // A table longer than a page: its header row opens the next page too.
    void tableRepeatsItsHeader() {
        const TReport report{"Long table", {}, {{"Readings", {TableBlock(NumberedTable(150))}}}};
        const std::optional<QByteArray> pdf = ReportPdf(report, {});
        QVERIFY(pdf);
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("long.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(*pdf) == pdf->size());
        file.close();
        const QStringList second = PdfText(file.fileName(), 2, 2).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(second.size() > 3);
        QVERIFY2(second.front().contains(QRegularExpression(QStringLiteral("quantity\\s+value"))), qPrintable(second.front()));
        QVERIFY(second.at(1).contains(QLatin1String("row ")));
    }

    // However much comes before it, a heading shares its page with the
    // paragraph after it, and a table's name with the table's first row.
    // The text before them grows by a list item (13.5 pt) or a paragraph
    // (17.5 pt): together in steps finer than a heading with a line.
    void headingsStayWithWhatFollows() {
        for (int paragraphs = 0; paragraphs < 4; ++paragraphs)
            for (int items = 30; items <= 56; ++items) {
                TReport report{"Filler", {}, {{"Before", {}}, {"Kept", {Paragraph("Words."), TableBlock(NumberedTable(3))}}}};
                for (int k = 0; k < paragraphs; ++k) report.sections[0].blocks.push_back(Paragraph("A paragraph."));
                report.sections[0].blocks.push_back(LinesBlock(std::vector<std::string>(items, "An item.")));
                const TLaidOut laid(report);
                const int heading = laid.PageOf(QStringLiteral("Kept"));
                const QByteArray where = QByteArray::number(paragraphs) + " paragraphs, " + QByteArray::number(items) + " items";
                QVERIFY2(heading >= 0, where);
                QVERIFY2(laid.PageOf(QStringLiteral("Words.")) == heading, where);
                QVERIFY2(laid.PageOf(QStringLiteral("row 1")) == laid.PageOf(QStringLiteral("Readings")), where);
            }
    }

    // A row of values is never split over two pages: where it would be,
    // the table goes on on the next page, with its header. The text before
    // it moves the page's end through the rows.
    void rowsStayWhole() {
        TReportTable table{"Notes", {"part", "note"}, {}, {}};
        for (int k = 1; k <= 30; ++k) {
            std::string note = "note " + std::to_string(k);
            for (int w = 0; w < 40; ++w) note += " words";
            table.rows.push_back({"part " + std::to_string(k), note});
        }
        for (int paragraphs = 0; paragraphs < 6; ++paragraphs) {
            TReport report{"Rows", {}, {{"Rows", {}}}};
            for (int k = 0; k < paragraphs; ++k) report.sections[0].blocks.push_back(Paragraph("A paragraph."));
            report.sections[0].blocks.push_back(TableBlock(table));
            const TLaidOut laid(report);
            for (int k = 1; k <= 30; ++k) {
                const QString note = QStringLiteral("note %1 ").arg(k);
                const QByteArray where = QByteArray::number(paragraphs) + " paragraphs, row " + QByteArray::number(k);
                QVERIFY2(laid.PageOf(note) == laid.PageOf(note, true), where);
                QVERIFY2(laid.PageOf(QStringLiteral("part %1").arg(k)) == laid.PageOf(note), where);
            }
        }
    }

    // Plots that follow each other fill pages two by two, each with its caption.
    void plotsTwoToAPage() {
        TReport report{"Plots", {}, {{"Plots", {}}}};
        for (int k = 1; k <= 4; ++k) report.sections[0].blocks.push_back(PlotBlock(SimplePlot(k)));
        const TLaidOut laid(report);
        QCOMPARE(laid.DrawingPages(), (std::vector<int>{0, 0, 1, 1}));
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(laid.PageOf(QStringLiteral("Caption of plot %1").arg(k)), (k - 1) / 2);
    }

    void pageSizeFollowsTheLocale() {
        QCOMPARE(ReportPageSize(QLocale(QStringLiteral("en_US"))), QPageSize::Letter);
        QCOMPARE(ReportPageSize(QLocale(QStringLiteral("en_GB"))), QPageSize::A4);
        QCOMPARE(ReportPageSize(QLocale(QStringLiteral("de_DE"))), QPageSize::A4);
    }

    // A value never parts from its unit; other spaces still break.
    void valuesKeepTheirUnits() {
        const QChar nbsp(QChar::Nbsp);
        QCOMPARE(WithUnitsJoined(QStringLiteral("2 × the worst P_sense 0.05576 W")),
                 QStringLiteral("2 × the worst P_sense 0.05576") + nbsp + QStringLiteral("W"));
        QCOMPARE(WithUnitsJoined(QStringLiteral("L ±20 % at 47 µH, 1,000 kHz")),
                 QStringLiteral("L ±20") + nbsp + QStringLiteral("% at 47") + nbsp + QStringLiteral("µH, 1,000") + nbsp +
                     QStringLiteral("kHz"));
        QCOMPARE(WithUnitsJoined(QStringLiteral("0 of 125 points at 12 V_in")), QStringLiteral("0 of 125 points at 12 V_in"));
    }

    void tickTexts() {
        const TNumberFormat comma{",", "."};
        QCOMPARE(TickText(1500, 0, {}), QStringLiteral("1,500"));
        QCOMPARE(TickText(1234.5, 1, comma), QStringLiteral("1.234,5"));
        QCOMPARE(TickText(-0.25, 2, {}), QStringLiteral("\u22120.25"));
        QCOMPARE(TickText(-1e-17, 1, {}), QStringLiteral("0.0"));
    }

    // Columns fit: as they are where there is room, else never narrower
    // than their longest word, and never wider than the page together.
    void columnWidths() {
        const TTextWidth width = [](const QString& text, std::size_t, std::size_t) { return 10.0 * text.size(); };
        const std::vector<std::vector<QString>> cells{{QStringLiteral("a"), QStringLiteral("long words here")},
                                                      {QStringLiteral("bb"), QStringLiteral("x")}};
        QCOMPARE(ColumnWidths(cells, width, 2, 1000), (std::vector<double>{22, 152}));
        const std::vector<double> narrow = ColumnWidths(cells, width, 2, 100);
        QCOMPARE(narrow.front(), 22.0);
        QVERIFY(narrow.back() >= 52 && std::fabs(narrow.front() + narrow.back() - 100) < 1e-9);
        const std::vector<double> tight = ColumnWidths(cells, width, 2, 37);
        QVERIFY(std::fabs(tight.front() + tight.back() - 37) < 1e-9);
    }
};

QTEST_MAIN(TPdfReportTest)
#include "pdf_report_test.moc"
