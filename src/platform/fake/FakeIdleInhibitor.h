#pragma once

#include "platform/IdleInhibitor.h"

#include <QList>
#include <QSet>

#include <utility>

namespace kelto {

// Holds kept in memory. Answers at once unless deferred, when answers wait
// for answerPending(); while refusing, every request is answered with none.
class FakeIdleInhibitor : public IdleInhibitor {
    Q_OBJECT

public:
    void hold(const QString& reason, HoldDone done) override;
    void release(Hold hold) override;

    bool isAvailable() const override { return m_available; }
    // Whether the session offers an inhibitor; says so when it changes.
    void setAvailable(bool available) {
        if (available == m_available)
            return;
        m_available = available;
        Q_EMIT availabilityChanged(available);
    }
    void setRefusing(bool refusing) { m_refusing = refusing; }
    void setDeferred(bool deferred) { m_deferred = deferred; }
    // Answers every request that waits, in the order they came.
    void answerPending();

    const QSet<Hold>& held() const { return m_held; }
    int releases() const { return m_releases; }
    const QString& lastReason() const { return m_lastReason; }

private:
    void answer(HoldDone done);

    bool m_available = true;
    bool m_refusing = false;
    bool m_deferred = false;
    Hold m_next = 1;
    QSet<Hold> m_held;
    int m_releases = 0;
    QString m_lastReason;
    QList<HoldDone> m_pending;
};

}  // namespace kelto
