#pragma once

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>

#include <iterator>
#include <mutex>

namespace kelto {

// What was read from each session file, by path and modification date: the
// archives are listed every few seconds, and a file that has not changed
// since is then not opened again. Entries are replaced, and dropped once
// their file is no longer listed, so the memo never outgrows the archive.
// The file is read with the lock released, so two callers may read the same
// file at once; the later store wins.
template <class Value>
class SessionMemo {
public:
    // The value remembered for `path` under exactly `updated`, else what
    // `read()` gives, remembered from then on (an empty result too).
    template <class Read>
    Value value(const QString& path, const QDateTime& updated, Read&& read) {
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

    // Forgets every file that is not among `listed` (items with a `path`).
    template <class Listed>
    void keepOnly(const Listed& listed) {
        QSet<QString> paths;
        paths.reserve(qsizetype(std::size(listed)));
        for (const auto& item : listed)
            paths.insert(item.path);
        std::lock_guard lock(m_mutex);
        m_entries.removeIf([&paths](const auto& entry) { return !paths.contains(entry.key()); });
    }

    qsizetype size() {
        std::lock_guard lock(m_mutex);
        return m_entries.size();
    }

private:
    struct Entry {
        QDateTime updated;
        Value value;
    };

    std::mutex m_mutex;
    QHash<QString, Entry> m_entries;
};

}  // namespace kelto
