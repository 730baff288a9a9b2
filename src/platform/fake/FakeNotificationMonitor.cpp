#include "platform/fake/FakeNotificationMonitor.h"

namespace kelto {

void FakeNotificationMonitor::start(Handlers handlers) {
    stop();
    m_handlers = std::move(handlers);
    m_pending = true;
    ++m_starts;
}

void FakeNotificationMonitor::stop() {
    m_handlers = {};
    m_pending = false;
    m_watching = false;
}

void FakeNotificationMonitor::answer(Status status) {
    if (!m_pending)
        return;
    m_pending = false;
    m_watching = status == Status::Watching;
    if (m_handlers.started)
        m_handlers.started(status);
}

bool FakeNotificationMonitor::send(const ObservedNotification& notification) {
    if (!m_watching || !m_handlers.observed)
        return false;
    m_handlers.observed(notification);
    return true;
}

}  // namespace kelto
