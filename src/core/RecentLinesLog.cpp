#include "core/RecentLinesLog.h"

#include "core/AppPaths.h"
#include "core/AtomicFile.h"
#include "core/Dates.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace kelto::RecentLinesLog {

namespace {

QStringList linesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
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
