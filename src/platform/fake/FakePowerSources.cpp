/*
 * Hands the current snapshot to queued reads on the test's command and signals changes to
 * watchers.
 */
#include "platform/fake/FakePowerSources.h"

namespace kelto {

void FakePowerSources::answerReads() {
    // Emptied before the callbacks run, so a read started inside one waits for the next call.
    const QList<ReadDone> pending = std::exchange(m_pending, {});
    m_readCount += int(pending.size());
    for (const ReadDone& done : pending)
        done(m_snapshot);
}

void FakePowerSources::answerOldestRead() {
    if (m_pending.isEmpty())
        return;
    const ReadDone done = m_pending.takeFirst();
    ++m_readCount;
    done(m_snapshot);
}

void FakePowerSources::change(std::optional<PowerSnapshot> snapshot) {
    m_snapshot = std::move(snapshot);
    if (watcherCount() > 0)
        Q_EMIT changed();
}

}  // namespace kelto
