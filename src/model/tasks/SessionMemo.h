#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <mutex>

namespace kelto {

// What was read from each session file, by path and modification date: the
// archives are listed every few seconds, and a file that has not changed
// since is then not opened again. Entries are replaced, never removed. The
// file is read with the lock released, so two callers may read the same file
// at once; the later store wins.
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

private:
    struct Entry {
        QDateTime updated;
        Value value;
    };

    std::mutex m_mutex;
    QHash<QString, Entry> m_entries;
};

}  // namespace kelto
