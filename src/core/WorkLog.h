#pragma once

#include <QHash>
#include <QString>

namespace kelto {

// Program-wide counters of named work items (a poll, a save, a view built
// again), for the developer work-log run. While KELTO_WORKLOG is absent a
// note costs one boolean test and touches no lock.
namespace WorkLog {

// Fixed on first use: whether KELTO_WORKLOG is present (an empty value too).
bool enabled();

// Adds one to the count of `name` while the work log is on.
void note(const QString& name);

// Hands out the counts noted so far and starts again from none.
QHash<QString, qint64> takeCounts();

namespace detail {
extern const bool isEnabled;
void count(const QString& name);
}  // namespace detail

inline bool enabled() { return detail::isEnabled; }

inline void note(const QString& name) {
    if (detail::isEnabled)
        detail::count(name);
}

}  // namespace WorkLog
}  // namespace kelto
