#pragma once

#include "platform/IdleInhibitor.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QHash>

#include <optional>

namespace kelto {

// Idle holds through systemd-logind: Inhibit("idle", …) on the system bus
// hands back a file descriptor, and the hold lasts exactly as long as that
// descriptor is open. Where logind does not answer, the desktop's
// org.freedesktop.ScreenSaver on the session bus is asked instead
// (Inhibit/UnInhibit with a cookie). Both end with the process. The
// inhibitor is available while either service is on its bus (until the
// buses have answered, while either bus is there), and says so when that
// changes.
class LinuxIdleInhibitor : public IdleInhibitor {
    Q_OBJECT

public:
    LinuxIdleInhibitor(QDBusConnection systemBus, QDBusConnection sessionBus, int timeoutMs = 5'000);

    bool isAvailable() const override;

    void hold(const QString& reason, HoldDone done) override;
    void release(Hold hold) override;

private:
    void holdThroughScreenSaver(const QString& reason, HoldDone done);
    Hold nextHold();
    // Follows whether `name` has an owner on `bus`, into `present`.
    void followService(QDBusConnection& bus, const QString& name, std::optional<bool>& present);
    void setPresent(std::optional<bool>& present, bool value);

    QDBusConnection m_systemBus;
    QDBusConnection m_sessionBus;
    int m_timeoutMs;
    Hold m_lastHold = 0;
    QHash<Hold, QDBusUnixFileDescriptor> m_logindHolds;
    QHash<Hold, quint32> m_screenSaverCookies;
    // Whether logind and the screen saver are on their buses; none until
    // the bus has answered.
    std::optional<bool> m_logindPresent;
    std::optional<bool> m_screenSaverPresent;
};

}  // namespace kelto
