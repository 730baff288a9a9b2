/*
 * Finds out over the session bus whether AT-SPI can be read, and switches it on when asked.
 * isTrusted goes from a local check to two blocking round trips and stops at the first that fails.
 * requestTrust only sends its write and returns, so its effect shows in a later isTrusted, which
 * asks the bus anew each time.
 */
#include "platform/linux/LinuxAccessibility.h"

#include "core/Log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

namespace kelto {

namespace {
const QString busService = QStringLiteral("org.a11y.Bus");
const QString busPath = QStringLiteral("/org/a11y/bus");
const QString busInterface = QStringLiteral("org.a11y.Bus");
const QString statusInterface = QStringLiteral("org.a11y.Status");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString enabledProperty = QStringLiteral("IsEnabled");
}  // namespace

LinuxAccessibility::LinuxAccessibility(QDBusConnection sessionBus, int timeoutMs)
    : m_bus(std::move(sessionBus)), m_timeoutMs(timeoutMs) {}

bool LinuxAccessibility::isTrusted() const {
    return m_bus.isConnected() && hasBusAddress() && isEnabled();
}

bool LinuxAccessibility::hasBusAddress() const {
    const QDBusMessage reply = m_bus.call(
        QDBusMessage::createMethodCall(busService, busPath, busInterface, QStringLiteral("GetAddress")), QDBus::Block,
        m_timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    return !reply.arguments().constFirst().toString().isEmpty();
}

bool LinuxAccessibility::isEnabled() const {
    QDBusMessage get = QDBusMessage::createMethodCall(busService, busPath, propertiesInterface, QStringLiteral("Get"));
    get << statusInterface << enabledProperty;
    const QDBusMessage reply = m_bus.call(get, QDBus::Block, m_timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    // Get answers with a variant inside the reply, so the value is unwrapped twice. Anything but a
    // real boolean counts as off; toBool alone would also turn a text or a number into true.
    const QVariant value = reply.arguments().constFirst().value<QDBusVariant>().variant();
    return value.typeId() == QMetaType::Bool && value.toBool();
}

void LinuxAccessibility::requestTrust() {
    if (!m_bus.isConnected())
        return;
    QDBusMessage set = QDBusMessage::createMethodCall(busService, busPath, propertiesInterface, QStringLiteral("Set"));
    // Set takes its value as a variant; a bare bool would go out with another signature.
    set << statusInterface << enabledProperty << QVariant::fromValue(QDBusVariant(true));
    // The watcher has no parent and its handler captures nothing, so the reply may arrive after
    // this object is gone. The watcher deletes itself then.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(set, m_timeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        if (done->isError())
            qCWarning(logPlatform, "Could not switch accessibility on (%s)", qPrintable(done->error().name()));
    });
}

}  // namespace kelto
