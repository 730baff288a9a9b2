#pragma once

#include "platform/IdleInhibitor.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QHash>

namespace kelto {

// Idle holds through systemd-logind: Inhibit("idle", …) on the system bus
// hands back a file descriptor, and the hold lasts exactly as long as that
// descriptor is open. Where logind does not answer, the desktop's
// org.freedesktop.ScreenSaver on the session bus is asked instead
// (Inhibit/UnInhibit with a cookie). Both end with the process.
class LinuxIdleInhibitor : public IdleInhibitor {
    Q_OBJECT

public:
    LinuxIdleInhibitor(QDBusConnection systemBus, QDBusConnection sessionBus, int timeoutMs = 5'000);

    bool isAvailable() const override { return m_systemBus.isConnected() || m_sessionBus.isConnected(); }

    void hold(const QString& reason, HoldDone done) override;
    void release(Hold hold) override;

private:
    void holdThroughScreenSaver(const QString& reason, HoldDone done);
    Hold nextHold();

    QDBusConnection m_systemBus;
    QDBusConnection m_sessionBus;
    int m_timeoutMs;
    Hold m_lastHold = 0;
    QHash<Hold, QDBusUnixFileDescriptor> m_logindHolds;
    QHash<Hold, quint32> m_screenSaverCookies;
};

}  // namespace kelto
