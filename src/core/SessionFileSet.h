#pragma once

#include "core/FileTreeWalk.h"

#include <QByteArray>
#include <QHash>

#include <sys/stat.h>

#include <functional>
#include <set>

namespace kelto {

// The session files one root of the session file index holds, by path and
// by modification time at once: the readers want the newest few of
// thousands, which the time order hands them without looking at the rest.
class SessionFileSet {
public:
    // Adds the file or takes its new status.
    void put(const QByteArray& path, const struct stat& status);
    void remove(const QByteArray& path);
    void removeIf(const std::function<bool(const QByteArray& path)>& drop);
    void clear();
    qsizetype size() const { return m_byPath.size(); }

    // Hands `visit` each file, the newest first, until it returns false.
    // Files of one modification time come in the order of their paths.
    template <class Visit>
    void visitNewestFirst(Visit&& visit) const {
        for (const Newest& entry : m_byTime) {
            const auto found = m_byPath.constFind(entry.path);
            if (!visit(FileTreeWalk::File{found.key(), found.value()}))
                return;
        }
    }

private:
    struct Newest {
        qint64 seconds = 0;
        qint64 nanoseconds = 0;
        QByteArray path;

        bool operator<(const Newest& other) const;
    };

    static Newest newest(const QByteArray& path, const struct stat& status);

    QHash<QByteArray, struct stat> m_byPath;
    std::set<Newest> m_byTime;
};

}  // namespace kelto
