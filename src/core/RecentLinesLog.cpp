#include "core/RecentLinesLog.h"

#include "core/AppPaths.h"
#include "core/AtomicFile.h"
#include "core/BoundedRead.h"
#include "core/Dates.h"

#include <QFileInfo>
#include <QStringList>

namespace kelto::RecentLinesLog {

namespace {

// Far more than the kept lines take; a file grown beyond it by other hands
// is read from its end.
constexpr qint64 readBytes = 1024 * 1024;

QStringList linesOf(const QString& path) {
    const std::optional<BoundedRead::Part> part = BoundedRead::tail(path, readBytes);
    if (!part)
        return {};
    QStringList lines = QString::fromUtf8(part->bytes).split(u'\n', Qt::SkipEmptyParts);
    if (part->cut && !lines.isEmpty())
        lines.removeFirst();
    return lines;
}

}  // namespace

void note(const QString& path, const QString& message, const QDateTime& now) {
    AppPaths::ensureFolder(QFileInfo(path).absolutePath());
    QStringList lines = linesOf(path);
    if (lines.size() > keptLines - 1)
        lines = lines.mid(lines.size() - (keptLines - 1));
    // A message with line breaks would count as several lines.
    QString flat = message;
    flat.replace(u'\n', u' ');
    lines.append(Dates::formatUtc(now) + u' ' + flat);
    AtomicFile::write(path, (lines.join(u'\n') + u'\n').toUtf8());
}

}  // namespace kelto::RecentLinesLog
