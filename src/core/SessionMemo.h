#pragma once

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>

#include <sys/stat.h>

#include <mutex>

namespace kelto {

// A file's size and modification time to the nanosecond: writing to a file
// changes at least one of them.
struct FileStamp {
    qint64 size = 0;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;

    static FileStamp of(const struct stat& status) {
        return {qint64(status.st_size), qint64(status.st_mtim.tv_sec), qint64(status.st_mtim.tv_nsec)};
    }
    bool operator==(const FileStamp&) const = default;
};

// What was read from each session file, by path and the file's state (its
// modification date, or whatever `Stamp` tells a changed file by): the
// session files are read every few seconds, and a file that has not changed
// since is then not opened again. Entries are replaced, and dropped once
// their file is no longer listed, so the memo never outgrows the folders.
// The file is read with the lock released, so two callers may read the same
// file at once; the later store wins.
template <class Value, class Stamp = QDateTime>
class SessionMemo {
public:
    // The value remembered for `path` under exactly `updated`, else what
    // `read()` gives, remembered from then on (an empty result too).
    template <class Read>
    Value value(const QString& path, const Stamp& updated, Read&& read) {
        {
            std::lock_guard lock(m_mutex);
            const auto found = m_entries.constFind(path);
            if (found != m_entries.cend() && found->updated == updated)
                return found->value;
        }
        Value value = read();
        std::lock_guard lock(m_mutex);
        m_entries.insert(path, Entry{updated, value});
        return value;
    }

    // Forgets every file whose path is not among `paths`.
    void keepOnly(const QSet<QString>& paths) {
        std::lock_guard lock(m_mutex);
        m_entries.removeIf([&paths](const auto& entry) { return !paths.contains(entry.key()); });
    }

    qsizetype size() {
        std::lock_guard lock(m_mutex);
        return m_entries.size();
    }

private:
    struct Entry {
        Stamp updated;
        Value value;
    };

    std::mutex m_mutex;
    QHash<QString, Entry> m_entries;
};

}  // namespace kelto
