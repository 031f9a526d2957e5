#pragma once
// The main window's design read off its controls, for the design tools:
// as a snapshot for the summary and the report, and as a design input
// (the device and the six texts, with the window's separators) for the
// parts to buy.

#include <QString>

#include "analysis/design_input.h"
#include "report/design_report.h"

class TForm1;

TDesignSnapshot WindowSnapshot(const TForm1& form);
TDesignInput WindowDesignInput(const TForm1& form);

// Puts text into the field as the user does by selecting the whole text,
// pasting and leaving the field: the change rule, the exit rule, the pass.
void PasteAndLeave(TForm1& form, TEntryField field, const QString& text);
