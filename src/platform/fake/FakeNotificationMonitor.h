#pragma once

#include "platform/NotificationMonitor.h"

namespace kelto {

// A watch the test drives: it answers a start when told to and reports the
// notifications the test sends while a start was answered with Watching.
class FakeNotificationMonitor : public NotificationMonitor {
    Q_OBJECT

public:
    void start() override;
    void stop() override;

    // Answers the pending start; nothing when no start is pending.
    void answer(Status status);
    // Reports `notification` when watching; false when nobody is watching.
    bool send(const ObservedNotification& notification);

    bool watching() const { return m_watching; }
    int starts() const { return m_starts; }

private:
    bool m_pending = false;
    bool m_watching = false;
    int m_starts = 0;
};

}  // namespace kelto
