/*
 * Gives each granted request a fresh number, which release() takes back; releasing an unknown or
 * already released number is not counted.
 */
#include "platform/fake/FakeIdleInhibitor.h"

namespace kelto {

void FakeIdleInhibitor::hold(const QString& reason, HoldDone done) {
    m_lastReason = reason;
    if (m_deferred)
        m_pending.append(std::move(done));
    else
        answer(std::move(done));
}

void FakeIdleInhibitor::release(Hold hold) {
    if (m_held.remove(hold))
        ++m_releases;
}

void FakeIdleInhibitor::answerPending() {
    // Emptied before the callbacks run, so one that calls hold() can append without disturbing
    // this loop.
    const QList<HoldDone> pending = std::exchange(m_pending, {});
    for (const HoldDone& done : pending)
        answer(done);
}

void FakeIdleInhibitor::answer(HoldDone done) {
    if (m_refusing) {
        done(std::nullopt);
        return;
    }
    const Hold hold = m_next++;
    m_held.insert(hold);
    done(hold);
}

}  // namespace kelto
