/*
 * Keeps a cached high-contrast flag in step with the desktop portal without blocking. Construction
 * subscribes to the change signal and then sends a read; replies and signals both end in adopt(),
 * which updates the cached state and emits what changed. A counter of announcements lets a slow
 * reply lose to a newer signal. A failed read leaves the state as it was.
 */
#include "platform/linux/LinuxDesktopContrast.h"

#include "core/Log.h"
#include "platform/linux/PortalSettings.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <optional>

namespace kelto {

namespace {
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString contrastKey = QStringLiteral("contrast");
constexpr uint kHigherContrast = 1;

// The portal's contrast preference: an unsigned number, 1 for higher
// contrast; none when the value is not a number.
std::optional<bool> higherContrast(const QVariant& value) {
    // The type is checked first because toULongLong() would also convert text or a boolean. A
    // signed -1 becomes a huge number, so it counts as no higher contrast.
    switch (value.metaType().id()) {
    case QMetaType::UInt:
    case QMetaType::Int:
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::Short:
    case QMetaType::ULongLong:
    case QMetaType::LongLong: return value.toULongLong() == kHigherContrast;
    default: return std::nullopt;
    }
}
}  // namespace

LinuxDesktopContrast::LinuxDesktopContrast(QDBusConnection sessionBus, int timeoutMs)
    : m_bus(std::move(sessionBus)), m_timeoutMs(timeoutMs) {
    // Subscribing before the read means a change announced while the read is under way is still
    // seen.
    PortalSettings::follow(m_bus, this, SLOT(onSettingChanged(QString, QString, QDBusVariant)), true);
    read(false);
}

LinuxDesktopContrast::~LinuxDesktopContrast() {
    PortalSettings::follow(m_bus, this, SLOT(onSettingChanged(QString, QString, QDBusVariant)), false);
}

void LinuxDesktopContrast::read(bool legacyRead) {
    // Taken when the call is sent: if it is 0 here and a signal makes it 1 before the reply, the
    // reply is dropped.
    const int announced = m_announced;
    auto* watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(PortalSettings::readCall(appearance, contrastKey, legacyRead), m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, legacyRead, announced](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                // The portal announced the key since: what it said then is newer.
                if (m_announced != announced)
                    return;
                const QDBusPendingReply<QDBusVariant> reply = *finished;
                if (!reply.isError()) {
                    adopt(PortalSettings::unwrapped(reply.value().variant()));
                    return;
                }
                // The retry passes true, so a second failure cannot start a third read.
                if (!legacyRead && PortalSettings::readOneUnknown(reply.error()))
                    read(true);
                else if (!PortalSettings::serviceMissing(reply.error()))
                    qCDebug(logPlatform) << "desktop contrast: the portal did not answer:" << reply.error().message();
            });
}

void LinuxDesktopContrast::onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value) {
    if (nameSpace != appearance || key != contrastKey)
        return;
    ++m_announced;
    adopt(PortalSettings::unwrapped(value.variant()));
}

void LinuxDesktopContrast::adopt(const QVariant& value) {
    const std::optional<bool> increased = higherContrast(value);
    if (!increased)
        return;
    // Both fields are set before either signal, so a slot that asks back sees the new state. A
    // first value of 1 emits both signals, a first 0 only the availability.
    const bool wasAvailable = m_available;
    const bool wasIncreased = m_increased;
    m_available = true;
    m_increased = *increased;
    if (m_increased != wasIncreased)
        Q_EMIT increasedContrastChanged(m_increased);
    if (!wasAvailable)
        Q_EMIT availabilityChanged(true);
}

}  // namespace kelto
