/*
 * Steps from pending to watching: start() drops any earlier watch, answer() settles the pending
 * start once, and only the Watching status lets send() through. The state is updated before
 * started is emitted.
 */
#include "platform/fake/FakeNotificationMonitor.h"

namespace kelto {

void FakeNotificationMonitor::start() {
    stop();
    m_pending = true;
    ++m_starts;
}

void FakeNotificationMonitor::stop() {
    m_pending = false;
    m_watching = false;
}

void FakeNotificationMonitor::answer(Status status) {
    if (!m_pending)
        return;
    m_pending = false;
    m_watching = status == Status::Watching;
    Q_EMIT started(status);
}

bool FakeNotificationMonitor::send(const ObservedNotification& notification) {
    if (!m_watching)
        return false;
    Q_EMIT observed(notification);
    return true;
}

}  // namespace kelto
