#pragma once

#include "platform/PowerSources.h"

#include <QDBusConnection>
#include <QVariantMap>

namespace kelto {

// The power sources as UPower (org.freedesktop.UPower on the system bus)
// reports them: its devices and its OnBattery property, read with
// asynchronous calls. Changes are UPower's PropertiesChanged, DeviceAdded and
// DeviceRemoved signals, subscribed only while someone watches. Without
// UPower, or without a system bus, nothing can be known of the power
// sources: the read fails.
class LinuxPowerSources : public PowerSources {
    Q_OBJECT

public:
    explicit LinuxPowerSources(QDBusConnection systemBus, int timeoutMs = 10'000);
    ~LinuxPowerSources() override;

    void read(ReadDone done) override;

    // The source that one UPower device's properties describe, on a computer
    // that runs on its battery (`onBattery`) or not.
    static PowerSource sourceFromDevice(const QVariantMap& properties, bool onBattery);

protected:
    void watchingStarted() override;
    void watchingStopped() override;

private Q_SLOTS:
    void onUPowerSignal();

private:
    struct ReadRound;
    void readDevices(const std::shared_ptr<ReadRound>& round);
    void finish(const std::shared_ptr<ReadRound>& round);
    bool connectSignals(bool connect);

    QDBusConnection m_bus;
    int m_timeoutMs;
};

}  // namespace kelto
