/*
 * Holds each file in a hash by path and in a set ordered by time, and changes both together, since
 * a time entry can only be found again through the status stored in the hash.
 */
#include "core/SessionFileSet.h"

namespace kelto {

bool SessionFileSet::Newest::operator<(const Newest& other) const {
    if (seconds != other.seconds)
        return seconds > other.seconds;
    if (nanoseconds != other.nanoseconds)
        return nanoseconds > other.nanoseconds;
    // The path breaks ties: without it the set would take two files of equal time for one and drop
    // the second.
    return path < other.path;
}

SessionFileSet::Newest SessionFileSet::newest(const QByteArray& path, const struct stat& status) {
    return {qint64(status.st_mtim.tv_sec), qint64(status.st_mtim.tv_nsec), path};
}

void SessionFileSet::put(const QByteArray& path, const struct stat& status) {
    const auto earlier = m_byPath.find(path);
    if (earlier != m_byPath.end()) {
        // Must come before the new status is stored, as the old one is the key to the old time
        // entry.
        m_byTime.erase(newest(path, earlier.value()));
        earlier.value() = status;
    } else {
        m_byPath.insert(path, status);
    }
    m_byTime.insert(newest(path, status));
}

void SessionFileSet::remove(const QByteArray& path) {
    const auto found = m_byPath.find(path);
    if (found == m_byPath.end())
        return;
    m_byTime.erase(newest(path, found.value()));
    m_byPath.erase(found);
}

void SessionFileSet::removeIf(const std::function<bool(const QByteArray& path)>& drop) {
    for (auto it = m_byPath.begin(); it != m_byPath.end();) {
        if (!drop(it.key())) {
            ++it;
            continue;
        }
        m_byTime.erase(newest(it.key(), it.value()));
        it = m_byPath.erase(it);
    }
}

void SessionFileSet::clear() {
    m_byPath.clear();
    m_byTime.clear();
}

}  // namespace kelto
