/*
 * Asks for the report's title in a modal text dialog that starts with the offered text and accepts
 * no more characters than the command line's title limit; returns the text or nullopt when the
 * dialog is dismissed.
 */
#include "ui/report_title_dialog.h"

#include <QInputDialog>
#include <QLineEdit>

#include "cli/report_options.h"

std::optional<QString> AskReportTitle(QWidget* parent, const QString& offered) {
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ReportTitleDialog"));
    dialog.setWindowTitle(QStringLiteral("Save design report"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(QStringLiteral("&Title under the report's heading (may be empty):"));
    dialog.setOkButtonText(QStringLiteral("&Save"));
    dialog.setTextValue(offered);
    // The command line's limit, so that the title reads back the same there.
    if (auto* field = dialog.findChild<QLineEdit*>()) field->setMaxLength(static_cast<int>(kTitleMaxChars));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Trimmed, so a title of spaces alone comes back empty rather than as nullopt.
    return dialog.textValue().trimmed();
}
