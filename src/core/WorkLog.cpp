/*
 * Keeps named counts behind one mutex, so threads can note work concurrently.
 */
#include "core/WorkLog.h"

#include <mutex>

namespace kelto::WorkLog {

namespace {
struct Counters {
    std::mutex mutex;
    QHash<QString, qint64> counts;
};

Counters& counters() {
    static Counters instance;
    return instance;
}
}  // namespace

const bool detail::isEnabled = qEnvironmentVariableIsSet("KELTO_WORKLOG");

void detail::count(const QString& name) {
    std::lock_guard lock(counters().mutex);
    ++counters().counts[name];
}

QHash<QString, qint64> takeCounts() {
    std::lock_guard lock(counters().mutex);
    // Taking and emptying under one lock puts each concurrent count in this result or the next.
    return std::exchange(counters().counts, {});
}

}  // namespace kelto::WorkLog
