/*
 * Reads the phones in rounds of asynchronous calls. read() asks the daemon for its device ids,
 * readDevice() sends two property calls for each device, and finish() delivers the result once
 * none is pending. A round's state sits in a ReadRound shared by its callbacks, so overlapping
 * reads do not mix. Apart from that, connectSignals() subscribes to the daemon's signals while
 * someone watches; each signal becomes a changed() without data, and the listener has to read
 * again.
 */
#include "platform/linux/LinuxPhoneBatteries.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace kelto {

namespace {
const QString kdeConnectService = QStringLiteral("org.kde.kdeconnect");
const QString kdeConnectDaemonPath = QStringLiteral("/modules/kdeconnect");
const QString kdeConnectDaemonInterface = QStringLiteral("org.kde.kdeconnect.daemon");
const QString kdeConnectDeviceInterface = QStringLiteral("org.kde.kdeconnect.device");
const QString kdeConnectBatteryInterface = QStringLiteral("org.kde.kdeconnect.device.battery");
const QString kdeConnectPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// The id goes in unescaped, so it must have passed kdeConnectUsableId first.
QString kdeConnectDevicePath(const QString& id) { return kdeConnectDaemonPath + QStringLiteral("/devices/") + id; }

// A device id becomes part of an object path: only the characters a path
// element may hold.
bool kdeConnectUsableId(const QString& id) {
    if (id.isEmpty() || id.size() > 200)
        return false;
    // The ranges are spelled out because QChar::isLetter would also accept letters outside ASCII.
    // \"ab_1\" passes; \"a-b\" and \"a/b\" do not.
    return std::all_of(id.cbegin(), id.cend(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
    });
}

// Takes integer types only: a charge sent as text or as a floating-point number gives no value,
// and neither does a missing property.
std::optional<qint64> kdeConnectIntegerValue(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong();
    default:
        return std::nullopt;
    }
}
}  // namespace

// The state of one read(). The phones list stays unchanged once the device calls go out, so an
// index into it remains valid for the callbacks. Only a failed device list sets failed; a failed
// device just clears its own entry in complete.
struct LinuxPhoneBatteries::ReadRound {
    ReadDone done;
    QList<PhoneBattery> phones;
    QList<bool> complete;  // per phone: both property sets arrived in good form
    int pending = 0;
    bool failed = false;
};

LinuxPhoneBatteries::LinuxPhoneBatteries(QDBusConnection sessionBus, int timeoutMs)
    : m_bus(std::move(sessionBus)), m_timeoutMs(timeoutMs) {}

LinuxPhoneBatteries::~LinuxPhoneBatteries() {
    if (watcherCount() > 0)
        connectSignals(false);
}

void LinuxPhoneBatteries::read(ReadDone done) {
    auto round = std::make_shared<ReadRound>();
    round->done = std::move(done);
    // Counts the list call itself.
    round->pending = 1;
    QDBusMessage list = QDBusMessage::createMethodCall(kdeConnectService, kdeConnectDaemonPath, kdeConnectDaemonInterface, QStringLiteral("devices"));
    list << true << true;  // reachable and paired only
    // The watcher is a child of this object: if the object is destroyed before the answer, the
    // round goes with it and done is never called.
    auto* call = new QDBusPendingCallWatcher(m_bus.asyncCall(list, m_timeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, round](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QStringList> reply = *finished;
        --round->pending;
        if (reply.isError()) {
            round->failed = true;
            finish(round);
            return;
        }
        for (const QString& id : reply.value()) {
            if (kdeConnectUsableId(id))
                round->phones.append(PhoneBattery{.deviceId = id});
        }
        // Each phone starts as complete, and either of its two answers can clear the flag.
        round->complete = QList<bool>(round->phones.size(), true);
        for (qsizetype index = 0; index < round->phones.size(); ++index)
            readDevice(round, index);
        // With no usable device nothing is pending, and this call delivers an empty list. With
        // three phones six calls are pending, so it returns and the last answer finishes the
        // round.
        finish(round);
    });
}

void LinuxPhoneBatteries::readDevice(const std::shared_ptr<ReadRound>& round, qsizetype index) {
    const QString path = kdeConnectDevicePath(round->phones[index].deviceId);
    // Sends one GetAll and lets take copy the answer into the phone, returning false for an
    // unexpected form. The callback outlives this method, so it captures round, index and take by
    // value, while ask itself can use references.
    const auto ask = [&](const QString& objectPath, const QString& interface, auto take) {
        QDBusMessage getAll =
            QDBusMessage::createMethodCall(kdeConnectService, objectPath, kdeConnectPropertiesInterface, QStringLiteral("GetAll"));
        getAll << interface;
        ++round->pending;
        auto* call = new QDBusPendingCallWatcher(m_bus.asyncCall(getAll, m_timeoutMs), this);
        connect(call, &QDBusPendingCallWatcher::finished, this,
                [this, round, index, take](QDBusPendingCallWatcher* finished) {
                    finished->deleteLater();
                    const QDBusPendingReply<QVariantMap> reply = *finished;
                    // A device that went away meanwhile, or answers in another
                    // form, is left out.
                    if (reply.isError() || !take(round->phones[index], reply.value()))
                        round->complete[index] = false;
                    --round->pending;
                    finish(round);
                });
    };
    // The types are checked before anything is stored, since toString() would quietly turn a
    // missing property into an empty name.
    ask(path, kdeConnectDeviceInterface, [](PhoneBattery& phone, const QVariantMap& properties) {
        const QVariant name = properties.value(QStringLiteral("name"));
        const QVariant type = properties.value(QStringLiteral("type"));
        if (name.metaType().id() != QMetaType::QString || type.metaType().id() != QMetaType::QString)
            return false;
        phone.name = name.toString();
        phone.type = type.toString();
        return true;
    });
    ask(path + QStringLiteral("/battery"), kdeConnectBatteryInterface, [](PhoneBattery& phone, const QVariantMap& properties) {
        const std::optional<qint64> charge = kdeConnectIntegerValue(properties.value(QStringLiteral("charge")));
        const QVariant charging = properties.value(QStringLiteral("isCharging"));
        if (!charge || charging.metaType().id() != QMetaType::Bool)
            return false;
        phone.charge = *charge;
        phone.charging = charging.toBool();
        return true;
    });
}

void LinuxPhoneBatteries::finish(const std::shared_ptr<ReadRound>& round) {
    if (round->pending > 0 || !round->done)
        return;
    // Emptying done before calling it makes sure a round answers once, even if the callback starts
    // another read.
    ReadDone done = std::exchange(round->done, {});
    // No value means the device list could not be had; an empty list means the daemon answered but
    // had no phone to show.
    if (round->failed) {
        done(std::nullopt);
        return;
    }
    QList<PhoneBattery> phones;
    for (qsizetype index = 0; index < round->phones.size(); ++index) {
        if (round->complete[index])
            phones.append(round->phones[index]);
    }
    done(phones);
}

void LinuxPhoneBatteries::watchingStarted() { connectSignals(true); }

void LinuxPhoneBatteries::watchingStopped() { connectSignals(false); }

// Subscribes or unsubscribes with the same arguments either way, because a disconnect has to match
// its connect exactly.
bool LinuxPhoneBatteries::connectSignals(bool connect) {
    const auto hook = [&](const QString& path, const QString& interface, const QString& name) {
        return connect ? m_bus.connect(kdeConnectService, path, interface, name, this, SLOT(onServiceSignal()))
                       : m_bus.disconnect(kdeConnectService, path, interface, name, this, SLOT(onServiceSignal()));
    };
    bool ok = true;
    // The hook stands left of && so that it still runs after an earlier one has failed.
    for (const char* name : {"deviceAdded", "deviceRemoved", "deviceVisibilityChanged", "deviceListChanged"})
        ok = hook(kdeConnectDaemonPath, kdeConnectDaemonInterface, QString::fromLatin1(name)) && ok;
    // Every device's plugin alike: an empty path matches them all.
    ok = hook(QString(), kdeConnectBatteryInterface, QStringLiteral("refreshed")) && ok;
    // This covers every property of every device the daemon exports, so changed() can also come
    // when no battery level moved.
    ok = hook(QString(), kdeConnectPropertiesInterface, QStringLiteral("PropertiesChanged")) && ok;
    // The daemon starting or stopping changes what there is to read.
    ok = (connect ? m_bus.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                  QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"),
                                  QStringList{kdeConnectService}, QString(), this, SLOT(onServiceSignal()))
                  : m_bus.disconnect(QStringLiteral("org.freedesktop.DBus"),
                                     QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
                                     QStringLiteral("NameOwnerChanged"), QStringList{kdeConnectService}, QString(), this,
                                     SLOT(onServiceSignal()))) &&
         ok;
    return ok;
}

void LinuxPhoneBatteries::onServiceSignal() {
    // Drops a signal that was already on its way when the last watcher left.
    if (watcherCount() > 0)
        Q_EMIT changed();
}

}  // namespace kelto
