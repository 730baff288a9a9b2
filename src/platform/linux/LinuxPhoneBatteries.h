#pragma once

#include "platform/PhoneBatteries.h"

#include <QDBusConnection>

#include <memory>

namespace kelto {

// The phones' batteries as KDE Connect's daemon (org.kde.kdeconnect on the
// session bus) keeps them: the paired, reachable devices it lists, each
// with its name and type (org.kde.kdeconnect.device) and the level and
// charging state its battery plugin last received
// (org.kde.kdeconnect.device.battery), all read with asynchronous calls.
// Changes are the daemon's device signals and the plugin's refreshed
// signal, subscribed only while someone watches.
class LinuxPhoneBatteries : public PhoneBatteries {
    Q_OBJECT

public:
    explicit LinuxPhoneBatteries(QDBusConnection sessionBus, int timeoutMs = 5'000);
    ~LinuxPhoneBatteries() override;

    void read(ReadDone done) override;

protected:
    void watchingStarted() override;
    void watchingStopped() override;

private Q_SLOTS:
    void onServiceSignal();

private:
    struct ReadRound;
    void readDevice(const std::shared_ptr<ReadRound>& round, qsizetype index);
    void finish(const std::shared_ptr<ReadRound>& round);
    bool connectSignals(bool connect);

    QDBusConnection m_bus;
    int m_timeoutMs;
};

}  // namespace kelto
