/*
 * Keeps the JSON Lines files below a set of root folders in memory and brings them up to date from
 * inotify events, so that a query need not walk the tree. Each query takes the mutex, reads the
 * waiting events, refreshes the root concerned and answers from its list; where no index can serve
 * it, FileTreeWalk does the work. A root starts being watched on use, goes back to unbuilt when
 * its folder vanishes or events are lost, and stays on walking once watching has failed. The
 * private helpers rely on the caller holding the mutex.
 */
#include "core/SessionFileIndex.h"

#include "core/Log.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace kelto {

namespace {

// What changes a folder's list of session files or one file's size and
// times. Attribute changes count: a touched file has a new modification time.
constexpr quint32 watchedChanges = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO |
                                   IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_EXCL_UNLINK | IN_ONLYDIR;

// File systems whose files change elsewhere without raising events here.
constexpr std::array<unsigned long, 10> remoteFileSystems = {
    0x6969,      // NFS
    0x517B,      // SMB
    0xFF534D42,  // CIFS
    0xFE534D42,  // SMB2
    0x65735546,  // FUSE (sshfs and the like)
    0x01021997,  // 9P
    0x00C36400,  // Ceph
    0x5346414F,  // AFS
    0x73757245,  // Coda
    0x47504653,  // GPFS
};

bool reportsNoChanges(const QByteArray& folder) {
    struct statfs status {};
    // A failed query counts as a file system that does report changes; a missing folder is dealt
    // with in refresh().
    if (statfs(folder.constData(), &status) != 0)
        return false;
    // f_type can be a signed type, so a magic number with its top bit set may arrive
    // sign-extended. Keeping the low 32 bits makes it match the table.
    const auto type = static_cast<unsigned long>(status.f_type) & 0xFFFFFFFFUL;
    return std::find(remoteFileSystems.begin(), remoteFileSystems.end(), type) != remoteFileSystems.end();
}

// The path "/" keeps its only slash. The other helpers compare paths byte by byte and need roots
// and folders in this one form.
QByteArray withoutTrailingSlashes(QByteArray folder) {
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    return folder;
}

// The slash test keeps siblings apart: "/a/bc" starts with "/a/b" but is not below it.
bool isAtOrBelow(const QByteArray& path, const QByteArray& folder) {
    return path == folder || (path.size() > folder.size() && path.startsWith(folder) && path[folder.size()] == '/');
}

// Non-blocking, so readEvents() ends when the queue is empty instead of waiting; close-on-exec
// keeps the descriptor out of programs started later.
int openInotify() {
    return inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
}

}  // namespace

SessionFileIndex::SessionFileIndex(const QList<QByteArray>& roots) : SessionFileIndex(roots, Limits{}) {}

// Only records the roots. No folder is watched or listed until a query reaches it through
// watchedRootFor().
SessionFileIndex::SessionFileIndex(const QList<QByteArray>& roots, Limits limits)
    : m_inotify(openInotify()), m_limits(limits) {
    for (const QByteArray& path : roots) {
        Root root;
        root.path = withoutTrailingSlashes(path);
        m_roots.append(root);
    }
    if (m_inotify < 0 && !roots.isEmpty())
        qCWarning(logCore) << "no change events for the session folders (" << strerror(errno)
                           << "); they are walked on each use";
}

QList<QByteArray> SessionFileIndex::agentRoots(const QString& home) {
    return {QFile::encodeName(home + QStringLiteral("/.claude/projects")),
            QFile::encodeName(home + QStringLiteral("/.codex/sessions"))};
}

SessionFileIndex::~SessionFileIndex() {
    if (m_inotify >= 0)
        close(m_inotify);
}

QList<FileTreeWalk::File> SessionFileIndex::files(const FileTreeWalk& walk, const QByteArray& folder) const {
    const QByteArray wanted = withoutTrailingSlashes(folder);
    {
        std::lock_guard lock(m_mutex);
        if (const Root* root = watchedRootFor(walk, wanted)) {
            QList<FileTreeWalk::File> found;
            root->files.visitNewestFirst([&](const FileTreeWalk::File& file) {
                if (isListed(file.path, walk, wanted))
                    found.append(file);
                return true;
            });
            return found;
        }
    }
    // Runs after the lock is released, so a slow walk does not hold up other callers.
    return walk.files(folder);
}

QList<FileTreeWalk::File> SessionFileIndex::newest(const FileTreeWalk& walk, const QByteArray& folder,
                                                   qsizetype count, qint64 sinceMs) const {
    const QByteArray wanted = withoutTrailingSlashes(folder);
    QList<FileTreeWalk::File> found;
    // The visitor below appends before it compares with count, so a count of 0 would otherwise
    // still yield one file.
    if (count <= 0)
        return found;
    {
        std::lock_guard lock(m_mutex);
        if (const Root* root = watchedRootFor(walk, wanted)) {
            root->files.visitNewestFirst([&](const FileTreeWalk::File& file) {
                // Files come newest first, so the first one older than sinceMs ends the visit.
                if (file.modifiedMs() < sinceMs)
                    return false;
                if (isListed(file.path, walk, wanted))
                    found.append(file);
                return found.size() < count;
            });
            return found;
        }
    }
    found = walk.files(folder);
    // Gives the walk's result the same shape as the index's answer. Sorting has to come before the
    // cut, or newer files could be lost.
    found.removeIf([sinceMs](const FileTreeWalk::File& file) { return file.modifiedMs() < sinceMs; });
    FileTreeWalk::sortNewestFirst(found);
    if (found.size() > count)
        found.resize(count);
    return found;
}

// Returns the root that can answer for the folder, brought up to date, or null when the caller
// must walk. The pointer is valid for use only while the caller holds the mutex.
SessionFileIndex::Root* SessionFileIndex::watchedRootFor(const FileTreeWalk& walk, const QByteArray& folder) const {
    // The index holds only names accepted by isJsonLines, so it cannot answer a walk with another
    // filter.
    if (walk.wanted() != &FileTreeWalk::isJsonLines)
        return nullptr;
    Root* root = rootHolding(folder);
    if (!root)
        return nullptr;
    // Events come first because they fill the stale set that refresh() works off; the other way
    // round, this query would return old sizes and times.
    readEvents();
    refresh(*root);
    // A folder below the root without a watch, such as one reached through a link, is left to the
    // walk.
    const bool kept = root->state == State::Watching && (folder == root->path || root->folders.contains(folder));
    return kept ? root : nullptr;
}

// Tells the state the last use left behind: it neither reads events nor builds anything, and a
// folder below a root gives false.
bool SessionFileIndex::isWatching(const QByteArray& root) const {
    std::lock_guard lock(m_mutex);
    const Root* found = rootHolding(withoutTrailingSlashes(root));
    return found && found->path == withoutTrailingSlashes(root) && found->state == State::Watching;
}

SessionFileIndex::Root* SessionFileIndex::rootHolding(const QByteArray& folder) const {
    for (Root& root : m_roots) {
        if (isAtOrBelow(folder, root.path))
            return &root;
    }
    return nullptr;
}

// Events wait in the kernel's queue until a use reads them; a file written
// many times in a row leaves one event there, not one per write.
void SessionFileIndex::readEvents() const {
    // Aligned because the bytes are read in place as inotify_event records.
    alignas(inotify_event) std::array<char, 16384> buffer{};
    while (m_inotify >= 0) {
        const ssize_t length = read(m_inotify, buffer.data(), buffer.size());
        if (length < 0 && errno == EINTR)
            continue;
        if (length <= 0)
            return;
        for (qsizetype at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            if (event->mask & IN_Q_OVERFLOW) {
                restartWatching();
                // The rest of the buffer belongs to the instance just closed, and its descriptors
                // mean nothing to the new one.
                return;
            }
            // The kernel pads the name with zero bytes. QByteArray stops at the first of them,
            // while the step to the next record counts the padding too.
            applyEvent(event->wd, event->mask, event->len > 0 ? QByteArray(event->name) : QByteArray());
            at += qsizetype(sizeof(inotify_event) + event->len);
        }
    }
}

void SessionFileIndex::applyEvent(int descriptor, quint32 mask, const QByteArray& name) const {
    const auto found = m_watches.constFind(descriptor);
    // Events still queued for a watch that dropTree() took off end here.
    if (found == m_watches.constEnd())
        return;
    Root& root = m_roots[found->root];
    // A copy, because the watch entry it comes from may be removed below.
    const QByteArray folder = found->folder;
    if (mask & IN_IGNORED) {
        // The folder is gone, or its watch was taken off; the event that
        // named it in its parent has dropped what it held.
        m_watches.remove(descriptor);
        // The path may meanwhile belong to a newer watch, whose entry must stay.
        if (root.folders.value(folder, -1) == descriptor)
            root.folders.remove(folder);
        if (folder == root.path)
            forget(root);
        return;
    }
    // A folder below the root is reported by its parent's watch as well, so only the root has to
    // act on its own removal.
    if (mask & (IN_DELETE_SELF | IN_MOVE_SELF)) {
        if (folder == root.path)
            forget(root);
        return;
    }
    if (name.isEmpty())
        return;
    const QByteArray path = folder + '/' + name;
    if (mask & IN_ISDIR) {
        // A new folder is dropped too: it may already have been listed along with its parent, and
        // addTree() should start from nothing.
        if (mask & (IN_DELETE | IN_MOVED_FROM | IN_CREATE | IN_MOVED_TO))
            dropTree(root, path);
        if ((mask & (IN_CREATE | IN_MOVED_TO)) && !addTree(root, path))
            fallBack(root, "no more folders can be watched");
        return;
    }
    if (!FileTreeWalk::isJsonLines(std::string_view(name.constData(), size_t(name.size()))))
        return;
    if (mask & (IN_DELETE | IN_MOVED_FROM)) {
        root.files.remove(path);
        root.stale.remove(path);
    } else {
        // Only marked here. However many events name the file, lookAgain() reads its status once
        // on the next use.
        root.stale.insert(path);
    }
}

void SessionFileIndex::refresh(Root& root) const {
    if (root.state == State::Walking)
        return;
    struct stat status {};
    if (stat(root.path.constData(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        // Missing: looked for again on the next use.
        forget(root);
        return;
    }
    // Another folder can take the root's place without an event, for instance when the root is a
    // link that now points elsewhere. Device and inode reveal it, and the index is built anew
    // below.
    if (root.state == State::Watching && (status.st_dev != root.device || status.st_ino != root.inode))
        forget(root);
    if (root.state == State::Unbuilt) {
        root.device = status.st_dev;
        root.inode = status.st_ino;
        build(root);
        return;
    }
    lookAgain(root);
}

void SessionFileIndex::build(Root& root) const {
    if (m_inotify < 0)
        return fallBack(root, "change events are not available");
    if (reportsNoChanges(root.path))
        return fallBack(root, "its file system reports no changes");
    root.state = State::Watching;
    if (!addTree(root, root.path))
        fallBack(root, "no more folders can be watched");
}

// Empties the root and takes off its watches. A watched root becomes unbuilt, so the next use
// builds it again, while a walking root stays walking.
void SessionFileIndex::forget(Root& root) const {
    dropTree(root, root.path);
    root.files.clear();
    root.stale.clear();
    if (root.state == State::Watching)
        root.state = State::Unbuilt;
}

void SessionFileIndex::fallBack(Root& root, const char* reason) const {
    forget(root);
    // Set after forget(), which would otherwise leave the root unbuilt and have the next use try
    // again. Nothing here leads out of this state.
    root.state = State::Walking;
    qCWarning(logCore).noquote() << "the session files below" << QString::fromLocal8Bit(root.path)
                                 << "are walked on each use:" << reason;
}

// After lost events nothing kept can be trusted: every watched root is
// walked afresh on its next use.
void SessionFileIndex::restartWatching() const {
    qCInfo(logCore) << "change events of the session folders overflowed; they are walked afresh";
    // Closing the instance takes off all its watches in the kernel at once. Should the new one
    // fail to open, build() puts the roots on walking.
    close(m_inotify);
    m_inotify = openInotify();
    m_watches.clear();
    for (Root& root : m_roots) {
        // Cleared before forget(), whose dropTree() would otherwise pass the closed instance's
        // descriptors to the new one.
        root.folders.clear();
        forget(root);
    }
}

// Watches the folder before listing it, so a file made in between is both
// listed and named by an event rather than missed. False when the watch
// limit is reached; a folder that is gone or unreadable holds nothing.
bool SessionFileIndex::addTree(Root& root, const QByteArray& folder) const {
    // A negative limit sets no bound here, which leaves only the kernel's own.
    if (m_limits.watches >= 0 && m_watches.size() >= m_limits.watches)
        return false;
    // The root may be a link to the folder; links below it are not followed.
    const quint32 follow = folder == root.path ? 0 : IN_DONT_FOLLOW;
    const int descriptor = inotify_add_watch(m_inotify, folder.constData(), watchedChanges | follow);
    if (descriptor < 0)
        return errno != ENOSPC && errno != ENOMEM;
    // inotify gives one descriptor per inode, so a folder met again under another path returns the
    // one already known. The earlier path gives up its entry and the new path takes over.
    const auto earlier = m_watches.constFind(descriptor);
    if (earlier != m_watches.constEnd())
        m_roots[earlier->root].folders.remove(earlier->folder);
    // The index is the root's distance from the start of m_roots, so `root` must be an element of
    // that list and not a copy.
    m_watches.insert(descriptor, Watch{qsizetype(&root - m_roots.data()), folder});
    root.folders.insert(folder, descriptor);

    DIR* directory = opendir(folder.constData());
    if (!directory)
        return true;
    const int listing = dirfd(directory);
    bool watched = true;
    while (const dirent* entry = readdir(directory)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat status {};
        unsigned char type = entry->d_type;
        const bool wanted = FileTreeWalk::isJsonLines(name);
        // Some file systems leave the type unknown, and a session file needs its size and times
        // anyway; other entries are spared the call.
        if (type == DT_UNKNOWN || (type == DT_REG && wanted)) {
            // Fails when the entry has vanished since it was listed. Links are not followed, so
            // one of unknown type stays unknown and is skipped.
            if (fstatat(listing, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISDIR(status.st_mode) ? DT_DIR : S_ISREG(status.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        const QByteArray path = folder + '/' + QByteArray(name.data(), qsizetype(name.size()));
        if (type == DT_DIR && !addTree(root, path)) {
            watched = false;
            // Leaves the loop rather than the function, so the directory is still closed.
            break;
        }
        if (type == DT_REG && wanted)
            root.files.put(path, status);
    }
    closedir(directory);
    return watched;
}

void SessionFileIndex::dropTree(Root& root, const QByteArray& folder) const {
    root.files.removeIf([&folder](const QByteArray& path) { return isAtOrBelow(path, folder); });
    root.stale.removeIf([&folder](const QByteArray& path) { return isAtOrBelow(path, folder); });
    for (auto it = root.folders.begin(); it != root.folders.end();) {
        if (!isAtOrBelow(it.key(), folder)) {
            ++it;
            continue;
        }
        // The kernel answers with an IN_IGNORED event, which applyEvent() skips because the
        // descriptor is removed from m_watches here.
        inotify_rm_watch(m_inotify, it.value());
        m_watches.remove(it.value());
        it = root.folders.erase(it);
    }
}

void SessionFileIndex::lookAgain(Root& root) const {
    for (const QByteArray& path : std::as_const(root.stale)) {
        struct stat status {};
        // lstat, as in addTree(), so a file replaced by a link leaves the index, as does one that
        // is gone.
        if (lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode))
            root.files.put(path, status);
        else
            root.files.remove(path);
    }
    root.stale.clear();
}

// Whether a walk of `folder` would list the file at `path`: below the
// folder, no deeper than the walk goes, and not in a hidden folder or a
// hidden file unless the walk takes those.
bool SessionFileIndex::isListed(const QByteArray& path, const FileTreeWalk& walk, const QByteArray& folder) {
    const qsizetype below = folder.size() + 1;
    if (path.size() <= below || !isAtOrBelow(path, folder))
        return false;
    // Counts the folders between: for folder "/r" and path "/r/a/.b/c.jsonl" the scan starts at
    // index 3, finds depth 2 and, through ".b", a hidden part. A dot inside a name hides nothing.
    int depth = 0;
    bool hidden = false;
    bool nameStarts = true;
    for (qsizetype i = below; i < path.size(); ++i) {
        const char c = path[i];
        if (c == '/')
            ++depth;
        else if (nameStarts && c == '.')
            hidden = true;
        nameStarts = c == '/';
    }
    // A file directly in the folder has depth 0; a negative level count means no limit.
    return (walk.levels() < 0 || depth <= walk.levels()) && (!hidden || walk.includesHidden());
}

}  // namespace kelto
