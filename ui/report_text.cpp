#include "ui/report_text.h"

#include <QRegularExpression>

QString WithUnitsJoined(const QString& text) {
    static const QRegularExpression numberThenUnit(
        QStringLiteral("(?<=[0-9]) (?=(?:V|mV|A|mA|W|mW|\u03a9|k\u03a9|m\u03a9|\u00b5H|mH|Hz|kHz|MHz|\u00b5s|ms|ns|%)"
                       "(?![\\w\u00b5]))"),
        QRegularExpression::UseUnicodePropertiesOption);
    QString joined = text;
    joined.replace(numberThenUnit, QString(QChar::Nbsp));
    return joined;
}

QStringList CommandLines(const QString& command, const QFontMetricsF& metrics, double width) {
    // The words as a POSIX shell splits them: at spaces outside quotes.
    QStringList words;
    QString word;
    bool quoted = false;
    for (qsizetype k = 0; k < command.size(); ++k) {
        const QChar c = command[k];
        if (c == QLatin1Char('\\') && !quoted && k + 1 < command.size()) {
            word += c;
            word += command[++k];
            continue;
        }
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (c == QLatin1Char(' ') && !quoted) {
            if (!word.isEmpty()) words << word;
            word.clear();
            continue;
        }
        word += c;
    }
    if (!word.isEmpty()) words << word;

    // An option stays on the line of its value.
    QStringList units;
    for (const QString& w : words) {
        const bool value = !w.startsWith(QLatin1String("--")) && !units.isEmpty() &&
                           units.back().startsWith(QLatin1String("--")) && !units.back().contains(QLatin1Char('=')) &&
                           !units.back().contains(QLatin1Char(' '));
        if (value) units.back() += QLatin1Char(' ') + w;
        else units << w;
    }

    // Each line but the last ends in " \" and the next is indented, so that
    // the lines pasted into a shell are still the one command.
    const QString indent = QStringLiteral("  "), continued = QStringLiteral(" \\");
    QStringList lines;
    QString line;
    for (const QString& w : units) {
        const QString longer = line.isEmpty() ? (lines.isEmpty() ? w : indent + w) : line + QLatin1Char(' ') + w;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer + continued) > width) {
            lines << line + continued;
            line = indent + w;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}
