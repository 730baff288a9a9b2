/*
 * Turns raw process and file facts into what a session list needs: the agent a process runs, its
 * run time, the age of its transcript and the order of the list. agentOf fetches the program path
 * and leaves the decision to agentName; transcriptAge finds its directory through
 * projectDirectoryName. No state is kept between calls.
 */
#include "model/sessions/AgentSessionRules.h"

#include "core/Localization.h"
#include "core/SessionFileIndex.h"
#include "platform/ProcessTable.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace kelto::AgentSessionRules {

bool isVersionName(QStringView processName) {
    const QList<QStringView> parts = processName.split(u'.');
    if (parts.size() != 3)
        return false;
    return std::all_of(parts.begin(), parts.end(), [](QStringView part) {
        // all_of is true for an empty range, so the emptiness test is what rejects "2..3".
        return !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); });
    });
}

std::optional<QString> agentOf(const ProcessTable& processes, qint32 pid, QStringView processName,
                               const QString& homeDirectory) {
    // The empty path for other names changes nothing, because agentName looks at the path only
    // after the same version test.
    const QString program = isVersionName(processName) ? processes.executable(pid) : QString();
    return agentName(processName, program, homeDirectory);
}

std::optional<QString> agentName(QStringView processName, const QString& executablePath,
                                 const QString& homeDirectory) {
    if (processName == u"claude")
        return QStringLiteral("Claude");
    if (processName == u"codex")
        return QStringLiteral("Codex");
    if (!isVersionName(processName))
        return std::nullopt;
    // The kernel names the program by its resolved path; the home folder may
    // be reached through a link.
    const QString relative = QLatin1String(".local/share/claude/versions/") + processName;
    // canonicalPath() is empty for a folder that does not exist, and an empty QDir would mean the
    // current directory, hence the check below.
    const QString canonicalHome = QDir(homeDirectory).canonicalPath();
    if (executablePath == QDir(homeDirectory).filePath(relative) ||
        (!canonicalHome.isEmpty() && executablePath == QDir(canonicalHome).filePath(relative)))
        return QStringLiteral("Claude");
    return std::nullopt;
}

QString runtimeText(qint64 startSeconds, qint64 nowSeconds) {
    // A start later than now gives a negative difference and reads as "gerade".
    const qint64 seconds = nowSeconds - startSeconds;
    if (seconds < 60)
        return L("gerade");
    if (seconds < 3600)
        return L("%lld min", seconds / 60);
    // 11100 s gives 3 hours and a remainder of 300 s, so 5 minutes, padded to "3:05 h".
    if (seconds < 86400)
        return QStringLiteral("%1:%2 h").arg(seconds / 3600).arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0'));
    // Days are rounded down: 172799 s is still "1 T".
    return QStringLiteral("%1 T").arg(seconds / 86400);
}

QString projectDirectoryName(const QString& folder) {
    // Whole code points, so a letter outside the basic plane stays one letter.
    QString name;
    // "/home/a.b" becomes "-home-a-b".
    for (const char32_t c : folder.toUcs4())
        name += QChar::isLetterOrNumber(c) ? QString::fromUcs4(&c, 1) : QStringLiteral("-");
    return name;
}

std::optional<double> transcriptAge(const QString& folder, const QString& projectsRoot, const QDateTime& now,
                                    const SessionFileIndex& files) {
    if (folder.isEmpty())
        return std::nullopt;
    const QByteArray project = QFile::encodeName(projectsRoot + u'/' + projectDirectoryName(folder));
    const FileTreeWalk ownFiles = FileTreeWalk(FileTreeWalk::isJsonLines).includingHidden(true).descending(0);
    const QList<FileTreeWalk::File> newest = files.newest(ownFiles, project, 1);
    if (newest.isEmpty())
        return std::nullopt;
    return double(now.toMSecsSinceEpoch() - newest.first().modifiedMs()) / 1000.0;
}

void sortNewestFirst(QList<AgentSession>& sessions) {
    // The id settles equal starts, so the order does not depend on the order of the scan and an
    // unchanged list compares equal.
    std::stable_sort(sessions.begin(), sessions.end(), [](const AgentSession& a, const AgentSession& b) {
        if (a.startedAt != b.startedAt)
            return a.startedAt > b.startedAt;
        return a.id > b.id;
    });
}

}  // namespace kelto::AgentSessionRules
