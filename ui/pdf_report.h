#pragma once
// The design report as a PDF, drawn with Qt's own PDF writer: the main
// window's circuit with its current values as vectors, then the report's
// sections with their tables and, where the analysis has run, its plots.
// Written whole or not at all (a temporary file renamed into place).

#include <QString>

#include "report/report.h"

class TForm1;

// Returns false with a reason for a person; the target is then untouched.
bool WritePdfReport(const QString& path, const TReport& report, TForm1& form, QString& error);
