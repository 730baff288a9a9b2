/*
 * Turns an optional message into a stamped line in a caches folder file, holding the lock for the
 * entire write.
 */
#include "model/usage/ClaudeUsageLog.h"

#include "core/AppPaths.h"
#include "core/RecentLinesLog.h"

namespace kelto {

QString ClaudeUsageLog::path() {
    return AppPaths::cachesFolder() + QStringLiteral("/claude-usage.txt");
}

void ClaudeUsageLog::note(const std::optional<QString>& text, const QDateTime& now) {
    if (!text)
        return;
    const QMutexLocker locker(&m_writing);
    RecentLinesLog::note(path(), *text, now);
}

}  // namespace kelto
