#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace kelto::WorkLogLines {

// The long phase length from KELTO_WORKLOG_SECONDS: a decimal number
// (fractions allowed), 60 when absent or no finite number of at most a day.
double phaseSeconds(const std::optional<QString>& value);

// "Ablage 3 Dateien · Kopiert an, 12 Einträge · Phase 60 s"; the phase
// length with its fraction dropped.
QString header(qsizetype shelfItems, bool clipboardOn, qsizetype clipboardEntries, double phaseSeconds);

// "<phase>: <name> <count> · …" sorted by name, or "<phase>: nichts".
QString phase(const QString& name, const QHash<QString, qint64>& counts);

}  // namespace kelto::WorkLogLines
