/*
 * Builds the project list in two passes over one map keyed by folder path: log folders first,
 * newest to oldest, then the working folders of running agents, which either mark an entry already
 * there or add one. reload() takes what the scan needs on the main thread, lets the pool run the
 * static scan(), and compares the result with m_projects before it signals. The scan touches no
 * member of the store, so m_projects and m_loading stay with the main thread.
 */
#include "model/widgetdata/NotchProjects.h"

#include "core/BoundedRead.h"
#include "core/Clock.h"
#include "core/WorkPool.h"
#include "model/archives/ArchiveRoot.h"
#include "model/sessions/AgentSessionRules.h"
#include "platform/ProcessTable.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace kelto {

namespace {

using Project = NotchProjects::Project;

// The agents, in the order their names are listed.
const QStringList& projectAgents() {
    static const QStringList agents{QStringLiteral("Claude"), QStringLiteral("Codex")};
    return agents;
}

// Entries without a valid modification time are dropped here, so the sort in scan() compares real
// dates only.
QFileInfoList datedEntries(const QString& folder) {
    QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const QFileInfo& entry) { return !entry.lastModified().isValid(); }),
                  entries.end());
    return entries;
}

// Projects by folder, in the order they were first found.
class ProjectMap {
public:
    // The pointer leads into m_projects and holds only until the next add() or take(), since
    // appending may move the list's storage.
    Project* find(const QString& path) {
        const auto found = m_index.constFind(path);
        return found == m_index.cend() ? nullptr : &m_projects[*found];
    }
    // Call it only after find() gave null: a second add of one path would append a second project.
    Project& add(const QString& path, const QDateTime& used) {
        // The size before the append is the position the new project gets, so this line must come
        // first.
        m_index.insert(path, m_projects.size());
        m_projects.append({path, used, {}});
        return m_projects.last();
    }
    // Moves the list out while m_index keeps its old positions, so this must be the last call on
    // the map.
    QList<Project> take() { return std::move(m_projects); }

private:
    QList<Project> m_projects;
    QHash<QString, qsizetype> m_index;
};

}  // namespace

NotchProjects::NotchProjects(const ProcessTable& processes, const Clock& clock, WorkPool& pool,
                             const ArchiveRoot& claudeRoot, QObject* parent)
    : QObject(parent), m_processes(processes), m_clock(clock), m_pool(pool), m_claudeRoot(claudeRoot) {}

void NotchProjects::reload() {
    if (m_loading)
        return;
    m_loading = true;
    // Both paths are copied here, so the worker never touches m_claudeRoot.
    const Places places{QDir::homePath(), m_claudeRoot.path()};
    m_pool.run(
        this,
        [&processes = m_processes, places, now = m_clock.now()] { return scan(processes, places, now); },
        [this](const QList<Project>& found) {
            // Cleared before the comparison, so an unchanged result also lets the next reload()
            // start, and before the signal, so a slot may call reload() itself.
            m_loading = false;
            if (found == m_projects)
                return;
            m_projects = found;
            Q_EMIT projectsChanged();
        });
}

// The text tests come first and the file system is asked last, after paths with a null character
// are ruled out.
bool NotchProjects::isUsable(const QString& folder, const QString& home) {
    return !folder.startsWith(QLatin1String("/private/")) && !folder.startsWith(QLatin1String("/tmp")) &&
           !folder.contains(QLatin1String("/scratch-workspaces/")) && folder != home &&
           !folder.contains(QChar(u'\0')) && QFileInfo::exists(folder);
}

QList<NotchProjects::Project> NotchProjects::scan(const ProcessTable& processes, const Places& places,
                                                  const QDateTime& now) {
    QFileInfoList folders = datedEntries(places.claudeProjects);
    std::stable_sort(folders.begin(), folders.end(),
                     [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });
    ProjectMap map;
    // The limit counts folders looked at, not projects found: a folder without a usable cwd uses
    // up one of the 25 places.
    for (const QFileInfo& folder : folders.mid(0, scannedProjectFolders)) {
        const std::optional<QString> cwd = cwdInNewestLog(folder.filePath());
        // Folders come newest first, so when two logs name the same cwd the first one sets the
        // date and the later one is skipped.
        if (cwd && isUsable(*cwd, places.home) && !map.find(*cwd))
            map.add(*cwd, folder.lastModified());
    }
    for (const QString& agent : projectAgents()) {
        for (const QString& folder : runningDirectories(processes, agent, places.home)) {
            if (!isUsable(folder, places.home))
                continue;
            Project* project = map.find(folder);
            // A project already found through its log keeps the log folder's date; only a new one
            // gets the scan's time.
            if (!project)
                project = &map.add(folder, now);
            // Two processes of one agent in the same folder list its name once.
            if (!project->running.contains(agent))
                project->running.append(agent);
        }
    }
    QList<Project> projects = map.take();
    // Running beats date: a project with an agent running and a week-old log comes before an idle
    // one used an hour ago. Within each group the newer date wins.
    std::stable_sort(projects.begin(), projects.end(), [](const Project& a, const Project& b) {
        if (a.running.isEmpty() != b.running.isEmpty())
            return !a.running.isEmpty();
        return a.used > b.used;
    });
    // Cut only after the sort, so a running project found last can still push out an idle one.
    return projects.mid(0, maximumProjects);
}

std::optional<QString> NotchProjects::cwdInNewestLog(const QString& folder) {
    std::optional<QFileInfo> newest;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.suffix() != QLatin1String("jsonl"))
            continue;
        // An entry without a date counts as older than any dated one.
        if (!newest || (entry.lastModified().isValid() &&
                        (!newest->lastModified().isValid() || entry.lastModified() > newest->lastModified())))
            newest = entry;
    }
    if (!newest)
        return std::nullopt;
    // A cwd value cut off by the byte limit has no closing quote, so it does not match below and
    // yields no half path.
    const std::optional<BoundedRead::Part> log = BoundedRead::head(newest->filePath(), logHeadBytes);
    if (!log)
        return std::nullopt;
    const QString head = QString::fromUtf8(log->bytes);
    // Matches only the compact form without a space after the colon. An empty value does not
    // match, so the search goes on to a later one.
    static const QRegularExpression cwd(QStringLiteral("\"cwd\":\"([^\"]+)\""));
    const QRegularExpressionMatch match = cwd.match(head);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

QStringList NotchProjects::runningDirectories(const ProcessTable& processes, const QString& agent,
                                              const QString& home) {
    QStringList folders;
    for (const qint32 pid : processes.processIds()) {
        if (!processes.isOwn(pid))
            continue;
        // A process may end between the listing and these questions; it is then passed over and
        // the rest still count.
        const std::optional<ProcessStatus> status = processes.status(pid);
        if (!status)
            continue;
        if (AgentSessionRules::agentOf(processes, pid, status->name, home) != agent)
            continue;
        const QString folder = processes.workingFolder(pid);
        if (!folder.isEmpty())
            folders.append(folder);
    }
    return folders;
}

}  // namespace kelto
