#pragma once

#include "core/FileTreeWalk.h"
#include "core/SessionFileSet.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <sys/types.h>

#include <limits>
#include <mutex>

namespace kelto {

// Keeps the list of the agents' session files ("jsonl" files) below a few
// root folders current, so that the readers that look for the newest of
// them do not walk thousands of old files on every round.
//
// The first use walks a root (off the main thread, as every reader runs
// there) and watches each of its folders with inotify. Later uses read the
// queued change events and look again only at the files they name, so a
// use costs nothing that grows with the number of unchanged files, and
// nothing at all is done between uses: events wait in the kernel's queue.
//
// A root that is missing is looked for again on each use; one that was
// replaced or whose events overflowed the queue is walked afresh. Where
// watching is impossible (no inotify, the user's watch limit, a network
// file system whose changes raise no events) the index says so once in the
// log and walks on each use instead. Safe to use from any thread.
class SessionFileIndex {
public:
    // Test settings: how many folders may be watched (negative: as many as
    // the system allows).
    struct Limits {
        int watches = -1;
    };

    explicit SessionFileIndex(const QList<QByteArray>& roots);
    SessionFileIndex(const QList<QByteArray>& roots, Limits limits);
    ~SessionFileIndex();
    SessionFileIndex(const SessionFileIndex&) = delete;
    SessionFileIndex& operator=(const SessionFileIndex&) = delete;

    // The session folders of the agents below a home folder: Claude Code's
    // projects and Codex's sessions.
    static QList<QByteArray> agentRoots(const QString& home);

    // What `walk.files(folder)` would find, in no particular order. Served
    // from the kept list when `walk` looks for session files and `folder` is
    // a watched root or one of its folders; walked otherwise.
    QList<FileTreeWalk::File> files(const FileTreeWalk& walk, const QByteArray& folder) const;

    // The newest `count` of those files, the newest first, leaving out any
    // changed before `sinceMs` (milliseconds since 1970). A kept list hands
    // them over without looking at older files.
    QList<FileTreeWalk::File> newest(const FileTreeWalk& walk, const QByteArray& folder, qsizetype count,
                                     qint64 sinceMs = std::numeric_limits<qint64>::min()) const;

    // Whether `root` is kept by watching right now (it was used at least
    // once, exists, and watching it works).
    bool isWatching(const QByteArray& root) const;

private:
    enum class State { Unbuilt, Watching, Walking };

    struct Root {
        QByteArray path;
        State state = State::Unbuilt;
        dev_t device = 0;
        ino_t inode = 0;
        SessionFileSet files;
        // Files named by events since the last use, looked at on the next.
        QSet<QByteArray> stale;
        QHash<QByteArray, int> folders;
    };

    struct Watch {
        qsizetype root = 0;
        QByteArray folder;
    };

    // The root that keeps `folder`'s files current, ready to be read, or
    // none when they must be walked.
    Root* watchedRootFor(const FileTreeWalk& walk, const QByteArray& folder) const;
    Root* rootHolding(const QByteArray& folder) const;
    void readEvents() const;
    void applyEvent(int descriptor, quint32 mask, const QByteArray& name) const;
    void refresh(Root& root) const;
    void build(Root& root) const;
    void forget(Root& root) const;
    void fallBack(Root& root, const char* reason) const;
    void restartWatching() const;
    bool addTree(Root& root, const QByteArray& folder) const;
    void dropTree(Root& root, const QByteArray& folder) const;
    void lookAgain(Root& root) const;
    static bool isListed(const QByteArray& path, const FileTreeWalk& walk, const QByteArray& folder);

    mutable std::mutex m_mutex;
    mutable int m_inotify = -1;
    mutable QList<Root> m_roots;
    mutable QHash<int, Watch> m_watches;
    const Limits m_limits;
};

}  // namespace kelto
