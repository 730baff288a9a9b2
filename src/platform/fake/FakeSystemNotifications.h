/*
 * Keeps posted notifications in a list and answers permission questions from a value the test
 * controls. Callbacks run inside the call that triggers them, except permission reads made while
 * deferred, which wait for answerPermission().
 */
#pragma once

#include "platform/SystemNotifications.h"

#include <QList>

#include <utility>

namespace kelto {

// Records what was posted; the permission and clicks are set by the test.
class FakeSystemNotifications : public SystemNotifications {
    Q_OBJECT

public:
    void post(const SystemNotification& notification, std::function<void(std::optional<quint32>)> done) override {
        m_posted << notification;
        // The id is the length of the list, so it starts at 1 and starts again there after
        // clearPosted().
        if (done)
            done(quint32(m_posted.size()));
    }
    // Deferral is checked first, so a known permission is held back too. The read is counted even
    // if no answer ever comes.
    void readPermission(std::function<void(bool)> done) override {
        ++m_permissionReads;
        if (m_deferred)
            m_pendingReads << std::move(done);
        else if (m_allowed && done)
            done(*m_allowed);
    }
    // Reports completion at once, even while reads are deferred. Without setGrantOnRequest(true)
    // the permission stays as it was.
    void requestPermission(std::function<void()> done) override {
        ++m_permissionRequests;
        if (m_grantOnRequest)
            m_allowed = true;
        if (done)
            done();
    }

    // None: the answer never comes (the user has not decided).
    void setAllowed(std::optional<bool> allowed) { m_allowed = allowed; }
    void setGrantOnRequest(bool grant) { m_grantOnRequest = grant; }
    // Holds permission answers back until answerPermission(), as a server
    // that answers late does.
    void setDeferred(bool deferred) { m_deferred = deferred; }
    void answerPermission(bool allowed) {
        m_allowed = allowed;
        // The queue is swapped out first, so a callback may read again; m_deferred stays set, and
        // that new read waits for another answer.
        for (const std::function<void(bool)>& done : std::exchange(m_pendingReads, {})) {
            if (done)
                done(allowed);
        }
    }
    void click(const QHash<QString, QString>& userInfo) { Q_EMIT activated(userInfo); }

    const QList<SystemNotification>& posted() const { return m_posted; }
    void clearPosted() { m_posted.clear(); }
    int permissionReads() const { return m_permissionReads; }
    int permissionRequests() const { return m_permissionRequests; }

private:
    QList<SystemNotification> m_posted;
    std::optional<bool> m_allowed = true;
    bool m_grantOnRequest = false;
    bool m_deferred = false;
    QList<std::function<void(bool)>> m_pendingReads;
    int m_permissionReads = 0;
    int m_permissionRequests = 0;
};

}  // namespace kelto
