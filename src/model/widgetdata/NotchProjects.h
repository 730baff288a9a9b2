#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelto {

class ArchiveRoot;
class Clock;
class ProcessTable;
class WorkPool;

// The folders the coding agents work in, offered where a new chat or a new
// agent session can be started: Claude Code's recent projects (read from
// the session logs under ~/.claude/projects) and the working folders of the
// Claude Code and Codex processes running now. Running projects come first,
// then the most recently used; at most 14. Nothing is stored: each reload
// scans afresh, off the main thread, and every failure only shortens the
// list. Main thread only.
class NotchProjects : public QObject {
    Q_OBJECT

public:
    struct Project {
        QString path;
        // The project's log folder's date, or the scan's time for a folder
        // known only from a running agent.
        QDateTime used;
        // The agents running in the folder now ("Claude", then "Codex").
        QStringList running;

        bool operator==(const Project&) const = default;
    };

    // Where a scan looks.
    struct Places {
        QString home;            // the user's home folder
        QString claudeProjects;  // Claude Code's project folders
    };

    static constexpr int maximumProjects = 14;
    static constexpr int scannedProjectFolders = 25;
    static constexpr qint64 logHeadBytes = 16384;

    // `processes` must outlive the store and answer from any thread; scans
    // run on `pool`; a folder known only from a running agent is dated by
    // `clock`; Claude Code's projects are looked for in `claudeRoot`, which
    // must outlive the store.
    NotchProjects(const ProcessTable& processes, const Clock& clock, WorkPool& pool, const ArchiveRoot& claudeRoot,
                  QObject* parent = nullptr);

    const QList<Project>& projects() const { return m_projects; }
    bool isLoading() const { return m_loading; }

    // Starts a scan unless one is running; a changed result is published.
    void reload();

    // One scan. Blocking.
    static QList<Project> scan(const ProcessTable& processes, const Places& places, const QDateTime& now);
    // The working folder named by the first "cwd" value in the first 16384
    // bytes of the newest "jsonl" log in `folder`; escapes are not decoded.
    static std::optional<QString> cwdInNewestLog(const QString& folder);
    // The working folders of the user's processes of one agent ("Claude" or
    // "Codex"), in the table's order, duplicates included.
    static QStringList runningDirectories(const ProcessTable& processes, const QString& agent, const QString& home);
    // Whether a folder may be offered: not a temporary or scratch folder,
    // not the home folder itself, and something exists there.
    static bool isUsable(const QString& folder, const QString& home);

Q_SIGNALS:
    void projectsChanged();

private:
    const ProcessTable& m_processes;
    const Clock& m_clock;
    WorkPool& m_pool;
    const ArchiveRoot& m_claudeRoot;
    QList<Project> m_projects;
    bool m_loading = false;
};

}  // namespace kelto
