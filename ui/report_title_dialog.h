#pragma once
// The save flow's second step: an optional title for the report, asked in
// a small dialog after the file dialog (Enter saves, Escape cancels).

#include <QString>
#include <optional>

class QWidget;

// The title typed (may be empty), or nullopt when the save is cancelled.
std::optional<QString> AskReportTitle(QWidget* parent, const QString& offered);
