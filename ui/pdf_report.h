#pragma once
// The design report as a PDF, drawn with Qt's own PDF writer: the main
// window's circuit with its current values as vectors, then the report's
// sections with their tables and, where the analysis has run, its plots.
// Drawn in memory and written through files/replace_file.h: a regular
// file whole or not at all.

#include <QString>

#include "report/report.h"

class TForm1;

// Returns false with the writer's line for a person; a regular file is
// then untouched.
bool WritePdfReport(const QString& path, const TReport& report, TForm1& form, QString& error);
