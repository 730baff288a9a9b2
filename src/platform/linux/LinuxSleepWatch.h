#pragma once

#include "platform/SleepWatch.h"

#include <QDBusConnection>

namespace kelto {

// The machine's sleep as systemd-logind (org.freedesktop.login1 on the
// system bus) announces it: its Manager's PrepareForSleep(true) comes
// before each sleep and PrepareForSleep(false) after each wake-up. Subscribed only while someone watches. Without logind on
// the bus nothing is reported.
class LinuxSleepWatch : public SleepWatch {
    Q_OBJECT

public:
    explicit LinuxSleepWatch(QDBusConnection systemBus);
    ~LinuxSleepWatch() override;

    bool isAvailable() const override { return m_bus.isConnected(); }

protected:
    void watchingStarted() override;
    void watchingStopped() override;

private Q_SLOTS:
    void onPrepareForSleep(bool sleeping);

private:
    bool hook(bool connect);

    QDBusConnection m_bus;
};

}  // namespace kelto
