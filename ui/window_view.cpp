/*
 * Carries out the design view on the main window's controls, converting between std::string and
 * QString at each call. The number format is read from the default QLocale once, when the view is
 * built, so a later change of the default locale does not reach NumberFormat.
 */
#include "ui/window_view.h"

#include <QLocale>

#include "ui/form1.h"
#include "ui/window_colours.h"

TNumberFormat LocaleNumberFormat() {
    const QLocale locale;
    // toStdString gives the separators as UTF-8, so a separator may take more than one byte.
    return TNumberFormat{locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

TWindowView::TWindowView(TForm1& form) : form_(form), format_(LocaleNumberFormat()) {}

void TWindowView::ClearMessages() { form_.Memo1->Clear(); }

void TWindowView::AddMessage(const std::string& line) { form_.Memo1->AddLine(QString::fromStdString(line)); }

std::string TWindowView::EntryText(TEntryField field) const { return form_.Entry(field)->text().toStdString(); }

void TWindowView::WriteEntryText(TEntryField field, const std::string& text) {
    form_.Entry(field)->WriteText(QString::fromStdString(text));
}

void TWindowView::SetLabelText(TResultLabel label, const std::string& text) {
    form_.Result(label)->ShowText(QString::fromStdString(text));
}

void TWindowView::SetEntryColour(TEntryField field, TColour colour) {
    // Fields paint their Base role and labels their Window role.
    SetBackground(form_.Entry(field), QPalette::Base, colour);
}

void TWindowView::SetLabelColour(TResultLabel label, TColour colour) {
    SetBackground(form_.Result(label), QPalette::Window, colour);
}
