#pragma once

#include "platform/AccessoryBatteries.h"

#include <QDBusConnection>
#include <QVariantMap>

namespace kelto {

// The Bluetooth batteries as BlueZ (org.bluez on the system bus) reports
// them: every device object that carries org.bluez.Battery1 beside
// org.bluez.Device1, read with one asynchronous GetManagedObjects. Changes
// are BlueZ's InterfacesAdded, InterfacesRemoved and PropertiesChanged,
// subscribed only while someone watches.
class LinuxAccessoryBatteries : public AccessoryBatteries {
    Q_OBJECT

public:
    explicit LinuxAccessoryBatteries(QDBusConnection systemBus, int timeoutMs = 5'000);
    ~LinuxAccessoryBatteries() override;

    void read(ReadDone done) override;

    // The battery one device object's interfaces describe, or none when it
    // offers no battery or no address.
    static std::optional<AccessoryBattery> batteryFrom(const QMap<QString, QVariantMap>& interfaces);

protected:
    void watchingStarted() override;
    void watchingStopped() override;

private Q_SLOTS:
    void onBluezSignal();

private:
    bool connectSignals(bool connect);

    QDBusConnection m_bus;
    int m_timeoutMs;
};

}  // namespace kelto
