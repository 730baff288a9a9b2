/*
 * Answers a read by asking UPower at once for its OnBattery property and its device list, then for
 * the properties of each listed device, and turns the replies into one PowerSnapshot. The replies
 * of a read share a ReadRound that counts the calls still open; finish() runs after each of them
 * and reports when the count reaches zero. While someone watches, UPower's signals are passed on
 * as changed(), which carries no values, so new ones come only from another read.
 */
#include "platform/linux/LinuxPowerSources.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <limits>

namespace kelto {

namespace {
const QString service = QStringLiteral("org.freedesktop.UPower");
const QString daemonPath = QStringLiteral("/org/freedesktop/UPower");
const QString daemonInterface = QStringLiteral("org.freedesktop.UPower");
const QString deviceInterface = QStringLiteral("org.freedesktop.UPower.Device");
const QString powerPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// UPower's device kinds and battery states that matter here.
constexpr uint kindBattery = 2;
constexpr uint kindUps = 3;
enum DeviceState : uint {
    StateUnknown = 0,
    StateCharging = 1,
    StateDischarging = 2,
    StateEmpty = 3,
    StateFullyCharged = 4,
    StatePendingCharge = 5,
    StatePendingDischarge = 6,
};

// The type is tested rather than converted, so a missing property or one of another type gives no
// value instead of the 0 that toUInt() would return.
std::optional<uint> unsignedValue(const QVariant& value) {
    if (value.metaType().id() != QMetaType::UInt)
        return std::nullopt;
    return value.toUInt();
}

bool booleanValue(const QVariant& value, bool fallback) {
    return value.metaType().id() == QMetaType::Bool ? value.toBool() : fallback;
}

// Not-a-number marks an unknown percentage; a 0 would read as an empty battery.
double doubleValue(const QVariant& value) {
    return value.metaType().id() == QMetaType::Double ? value.toDouble() : std::numeric_limits<double>::quiet_NaN();
}

// A UPS is judged by its own battery: charging, full or waiting to charge means the mains feed it.
// A device without a readable state falls to StateUnknown and so to Unknown.
PowerSourceState upsState(std::optional<uint> state) {
    switch (state.value_or(StateUnknown)) {
    case StateCharging:
    case StateFullyCharged:
    case StatePendingCharge:
        return PowerSourceState::AcPower;
    case StateDischarging:
    case StateEmpty:
    case StatePendingDischarge:
        return PowerSourceState::BatteryPower;
    default:
        return PowerSourceState::Unknown;
    }
}
}  // namespace

// What the replies of one read() gather. Each reply handler holds a shared pointer to it, so it
// lives until the last handler is gone.
struct LinuxPowerSources::ReadRound {
    ReadDone done;
    std::optional<bool> onBattery;
    QList<std::optional<QVariantMap>> devices;  // in UPower's order; none when a device did not answer
    // Calls sent but not yet handled; the round is over at 0.
    int pending = 0;
    // Set when OnBattery or the device list cannot be read, which fails the whole read; a single
    // silent device does not set it.
    bool failed = false;
};

LinuxPowerSources::LinuxPowerSources(QDBusConnection systemBus, int timeoutMs)
    : m_bus(std::move(systemBus)), m_timeoutMs(timeoutMs) {}

LinuxPowerSources::~LinuxPowerSources() {
    if (watcherCount() > 0)
        connectSignals(false);
}

PowerSource LinuxPowerSources::sourceFromDevice(const QVariantMap& properties, bool onBattery) {
    PowerSource source;
    const std::optional<uint> kind = unsignedValue(properties.value(QStringLiteral("Type")));
    const bool suppliesComputer = booleanValue(properties.value(QStringLiteral("PowerSupply")), false);
    // A battery counts as internal only when it powers the computer. One in a wireless mouse has
    // kind 2 too, but PowerSupply false, and keeps the default type. A UPS is accepted whatever
    // PowerSupply says.
    if (kind == kindBattery && suppliesComputer)
        source.type = PowerSourceType::InternalBattery;
    else if (kind == kindUps)
        source.type = PowerSourceType::Ups;
    const QVariant model = properties.value(QStringLiteral("Model"));
    if (model.metaType().id() == QMetaType::QString)
        source.name = model.toString();
    source.present = booleanValue(properties.value(QStringLiteral("IsPresent")), true);
    const std::optional<uint> state = unsignedValue(properties.value(QStringLiteral("State")));
    // The internal battery follows the daemon's OnBattery and not its own state: a full battery on
    // an unplugged computer is still BatteryPower.
    if (source.type == PowerSourceType::InternalBattery)
        source.state = onBattery ? PowerSourceState::BatteryPower : PowerSourceState::AcPower;
    else
        source.state = upsState(state);
    source.percentage = doubleValue(properties.value(QStringLiteral("Percentage")));
    // Only state 1 counts, so a full battery (4) or one waiting to charge (5) is not charging; a
    // missing state compares unequal and gives false.
    source.charging = state == StateCharging;
    return source;
}

void LinuxPowerSources::read(ReadDone done) {
    // Without a system bus no call would ever be answered.
    if (!m_bus.isConnected()) {
        // Queued, so that the caller gets the failure after read() has returned, as with a real
        // reply.
        QMetaObject::invokeMethod(this, [done = std::move(done)] { done(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    auto round = std::make_shared<ReadRound>();
    round->done = std::move(done);
    // One for OnBattery and one for the device list, counted before either reply can be handled,
    // so the first to arrive cannot end the round.
    round->pending = 2;

    QDBusMessage get = QDBusMessage::createMethodCall(service, daemonPath, powerPropertiesInterface,
                                                      QStringLiteral("Get"));
    get << daemonInterface << QStringLiteral("OnBattery");
    auto* onBatteryCall = new QDBusPendingCallWatcher(m_bus.asyncCall(get, m_timeoutMs), this);
    // The watcher is a child of this object and the handler is bound to it: if the object is
    // destroyed first, the reply is dropped and done is never called.
    connect(onBatteryCall, &QDBusPendingCallWatcher::finished, this, [this, round](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        const QVariant value = reply.isError() ? QVariant() : reply.value().variant();
        // An error left the value invalid, so this one test catches both a failed call and an
        // answer of the wrong type.
        if (value.metaType().id() == QMetaType::Bool)
            round->onBattery = value.toBool();
        else
            round->failed = true;
        --round->pending;
        finish(round);
    });

    const QDBusMessage enumerate =
        QDBusMessage::createMethodCall(service, daemonPath, daemonInterface, QStringLiteral("EnumerateDevices"));
    auto* devicesCall = new QDBusPendingCallWatcher(m_bus.asyncCall(enumerate, m_timeoutMs), this);
    connect(devicesCall, &QDBusPendingCallWatcher::finished, this, [this, round](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QList<QDBusObjectPath>> reply = *call;
        --round->pending;
        if (reply.isError()) {
            round->failed = true;
            finish(round);
            return;
        }
        const QList<QDBusObjectPath> paths = reply.value();
        // Each device gets its slot before any call is sent, so the order of the list survives
        // replies that arrive in another order.
        round->devices.resize(paths.size());
        // The device calls join the count before finish() looks at it. With three devices and
        // OnBattery still open, pending goes from 2 to 1 and then to 4.
        round->pending += int(paths.size());
        for (qsizetype i = 0; i < paths.size(); ++i) {
            QDBusMessage getAll = QDBusMessage::createMethodCall(service, paths[i].path(), powerPropertiesInterface,
                                                                 QStringLiteral("GetAll"));
            getAll << deviceInterface;
            auto* deviceCall = new QDBusPendingCallWatcher(m_bus.asyncCall(getAll, m_timeoutMs), this);
            connect(deviceCall, &QDBusPendingCallWatcher::finished, this,
                    [this, round, i](QDBusPendingCallWatcher* finished) {
                        finished->deleteLater();
                        const QDBusPendingReply<QVariantMap> properties = *finished;
                        // A device that went away since the list was made is left out.
                        if (!properties.isError())
                            round->devices[i] = properties.value();
                        --round->pending;
                        finish(round);
                    });
        }
        // Needed for an empty list: no device reply will follow, so if OnBattery has already
        // answered, this is the last chance to report.
        finish(round);
    });
}

void LinuxPowerSources::finish(const std::shared_ptr<ReadRound>& round) {
    if (round->pending > 0 || !round->done)
        return;
    // The callback is taken out of the round before it runs, so it can run only once and the round
    // no longer holds what it captured.
    ReadDone done = std::exchange(round->done, {});
    if (round->failed || !round->onBattery) {
        done(std::nullopt);
        return;
    }
    PowerSnapshot snapshot;
    snapshot.onAcPower = !*round->onBattery;
    for (const std::optional<QVariantMap>& device : round->devices) {
        if (device)
            snapshot.sources.append(sourceFromDevice(*device, *round->onBattery));
    }
    done(snapshot);
}

void LinuxPowerSources::watchingStarted() {
    connectSignals(true);
}

void LinuxPowerSources::watchingStopped() {
    connectSignals(false);
}

bool LinuxPowerSources::connectSignals(bool connect) {
    // An empty path matches the daemon and every device alike.
    const auto hook = [&](const QString& interface, const QString& name) {
        return connect ? m_bus.connect(service, QString(), interface, name, this, SLOT(onUPowerSignal()))
                       : m_bus.disconnect(service, QString(), interface, name, this, SLOT(onUPowerSignal()));
    };
    bool ok = hook(powerPropertiesInterface, QStringLiteral("PropertiesChanged"));
    // The hook stands before "&& ok" so that it runs even when an earlier one failed; the other
    // way round, one failure would skip the remaining signals.
    ok = hook(daemonInterface, QStringLiteral("DeviceAdded")) && ok;
    ok = hook(daemonInterface, QStringLiteral("DeviceRemoved")) && ok;
    return ok;
}

void LinuxPowerSources::onUPowerSignal() {
    if (watcherCount() > 0)
        Q_EMIT changed();
}

}  // namespace kelto
