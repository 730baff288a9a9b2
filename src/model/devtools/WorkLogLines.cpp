/*
 * Formats the work log's header and phase lines and settles how long the long phase lasts.
 */
#include "model/devtools/WorkLogLines.h"

#include "model/devtools/DeveloperValue.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace kelto::WorkLogLines {

namespace {

constexpr double defaultSeconds = 60;
constexpr double longestSeconds = 86400;

}  // namespace

double phaseSeconds(const std::optional<QString>& value) {
    const std::optional<double> seconds = value ? DeveloperValue::decimalNumber(*value) : std::nullopt;
    // Values out of range fall back to 60 instead of being clamped: "86400" is kept, "86401" and
    // "-1" give 60. The finite check is needed for not-a-number, which would pass both
    // comparisons.
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0 || *seconds > longestSeconds)
        return defaultSeconds;
    return *seconds;
}

QString header(qsizetype shelfItems, bool clipboardOn, qsizetype clipboardEntries, double phaseSeconds) {
    // The cast to qint64 relies on a finite length of moderate size, which phaseSeconds()
    // guarantees for its results; 90.9 prints as 90.
    return QStringLiteral("Ablage ") + QString::number(shelfItems) + QStringLiteral(" Dateien · Kopiert ") +
           (clipboardOn ? QStringLiteral("an") : QStringLiteral("aus")) + QStringLiteral(", ") +
           QString::number(clipboardEntries) + QStringLiteral(" Einträge · Phase ") +
           QString::number(qint64(std::trunc(phaseSeconds))) + QStringLiteral(" s");
}

QString phase(const QString& name, const QHash<QString, qint64>& counts) {
    // QHash has no fixed order, so the names are sorted to keep lines comparable between runs. The
    // comparison goes by character code, which puts "Z" before "a".
    QStringList names = counts.keys();
    std::sort(names.begin(), names.end());
    QStringList entries;
    for (const QString& item : names)
        entries.append(item + u' ' + QString::number(counts.value(item)));
    return name + QStringLiteral(": ") + (entries.isEmpty() ? QStringLiteral("nichts") : entries.join(QStringLiteral(" · ")));
}

}  // namespace kelto::WorkLogLines
