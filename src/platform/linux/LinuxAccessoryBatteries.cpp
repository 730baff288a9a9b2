/*
 * Turns BlueZ's object list into accessory batteries and reports when it may have changed. A read
 * sends one request and hands its result to the callback later, from the event loop; batteryFrom
 * picks out the objects that count. The signals carry no battery data onward: any of them only
 * leads to changed(), after which a listener has to read again. The subscription follows the hooks
 * watchingStarted and watchingStopped, and the destructor ends one that is still in place.
 */
#include "platform/linux/LinuxAccessoryBatteries.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace kelto {

namespace {
const QString bluezService = QStringLiteral("org.bluez");
const QString bluezObjectManagerInterface = QStringLiteral("org.freedesktop.DBus.ObjectManager");
const QString bluezPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString bluezDeviceInterface = QStringLiteral("org.bluez.Device1");
const QString bluezBatteryInterface = QStringLiteral("org.bluez.Battery1");

using bluezInterfaceMap = QMap<QString, QVariantMap>;
using bluezManagedObjects = QMap<QDBusObjectPath, bluezInterfaceMap>;

std::optional<qint64> bluezIntegerValue(const QVariant& value) {
    // Only real integers pass. toLongLong alone would also accept a boolean, a fraction or a
    // numeric text, and would give 0 for a missing property, which would then look like an empty
    // battery.
    switch (value.metaType().id()) {
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.toLongLong();
    default:
        return std::nullopt;
    }
}

QString bluezTextValue(const QVariant& value) {
    return value.metaType().id() == QMetaType::QString ? value.toString() : QString();
}
}  // namespace

LinuxAccessoryBatteries::LinuxAccessoryBatteries(QDBusConnection systemBus, int timeoutMs)
    : m_bus(std::move(systemBus)), m_timeoutMs(timeoutMs) {
    // QtDBus can turn the nested maps of the reply into bluezManagedObjects only once their types
    // are registered, so this comes before any read. Registering them again for a second object
    // does no harm.
    qDBusRegisterMetaType<QVariantMap>();
    qDBusRegisterMetaType<bluezInterfaceMap>();
    qDBusRegisterMetaType<bluezManagedObjects>();
}

LinuxAccessoryBatteries::~LinuxAccessoryBatteries() {
    if (watcherCount() > 0)
        connectSignals(false);
}

std::optional<AccessoryBattery> LinuxAccessoryBatteries::batteryFrom(const bluezInterfaceMap& interfaces) {
    // BlueZ lists adapters and devices without a battery as well; both interfaces must sit on the
    // same object.
    if (!interfaces.contains(bluezDeviceInterface) || !interfaces.contains(bluezBatteryInterface))
        return std::nullopt;
    const QVariantMap device = interfaces.value(bluezDeviceInterface);
    // A missing property comes as an invalid QVariant, which gives no percentage and so no battery
    // below.
    const std::optional<qint64> percentage = bluezIntegerValue(interfaces.value(bluezBatteryInterface).value(QStringLiteral("Percentage")));
    AccessoryBattery battery;
    battery.address = bluezTextValue(device.value(QStringLiteral("Address")));
    if (battery.address.isEmpty() || !percentage)
        return std::nullopt;
    // The alias is the name the user may have set, so it goes first. If both are empty the battery
    // is still returned, with an empty name.
    battery.name = bluezTextValue(device.value(QStringLiteral("Alias")));
    if (battery.name.isEmpty())
        battery.name = bluezTextValue(device.value(QStringLiteral("Name")));
    const QVariant connected = device.value(QStringLiteral("Connected"));
    // A missing or oddly typed property counts as not connected.
    battery.connected = connected.metaType().id() == QMetaType::Bool && connected.toBool();
    battery.percentage = *percentage;
    return battery;
}

void LinuxAccessoryBatteries::read(ReadDone done) {
    const QDBusMessage call =
        QDBusMessage::createMethodCall(bluezService, QStringLiteral("/"), bluezObjectManagerInterface,
                                       QStringLiteral("GetManagedObjects"));
    // The watcher is a child of this object: if the object goes first, the watcher goes with it
    // and the callback is never called.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [done = std::move(done)](QDBusPendingCallWatcher* finished) {
                // The watcher is still sending its signal here, so it may only be deleted later;
                // the reply is read from it just below.
                finished->deleteLater();
                const QDBusPendingReply<bluezManagedObjects> reply = *finished;
                // None stands for a failed read, an empty list for a working BlueZ without
                // batteries. A reply of the wrong signature also counts as an error.
                if (reply.isError()) {
                    done(std::nullopt);
                    return;
                }
                QList<AccessoryBattery> batteries;
                const bluezManagedObjects objects = reply.value();
                for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
                    if (const std::optional<AccessoryBattery> battery = batteryFrom(object.value()))
                        batteries.append(*battery);
                }
                done(batteries);
            });
}

void LinuxAccessoryBatteries::watchingStarted() { connectSignals(true); }

void LinuxAccessoryBatteries::watchingStopped() { connectSignals(false); }

bool LinuxAccessoryBatteries::connectSignals(bool connect) {
    // An empty path matches every object of the service.
    const auto hook = [&](const QString& interface, const QString& name) {
        // Disconnecting must name the same service, path, interface, signal and slot as connecting
        // did, so both go through this one place.
        return connect ? m_bus.connect(bluezService, QString(), interface, name, this, SLOT(onBluezSignal()))
                       : m_bus.disconnect(bluezService, QString(), interface, name, this, SLOT(onBluezSignal()));
    };
    bool ok = hook(bluezPropertiesInterface, QStringLiteral("PropertiesChanged"));
    // The hook stands before "&& ok" so that it runs even after an earlier one failed; the other
    // way round, one failure would leave the later signals untouched.
    ok = hook(bluezObjectManagerInterface, QStringLiteral("InterfacesAdded")) && ok;
    ok = hook(bluezObjectManagerInterface, QStringLiteral("InterfacesRemoved")) && ok;
    return ok;
}

void LinuxAccessoryBatteries::onBluezSignal() {
    // A signal already on its way can still arrive after the last watcher has left. With the empty
    // path this slot also runs for property changes that have nothing to do with batteries.
    if (watcherCount() > 0)
        Q_EMIT changed();
}

}  // namespace kelto
