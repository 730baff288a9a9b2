/*
 * Builds the calls for reading desktop settings from the portal, unpacks their answers and sorts
 * their errors. A caller sends readCall's message itself; readOneUnknown on the error tells it to
 * ask again with the legacy method, and serviceMissing that asking again is pointless for now. The
 * functions keep no state between calls.
 */
#include "platform/linux/PortalSettings.h"

#include <QDBusVariant>

namespace kelto::PortalSettings {

namespace {
const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
}  // namespace

QDBusMessage readCall(const QString& nameSpace, const QString& key, bool legacyRead) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface,
                                                      legacyRead ? QStringLiteral("Read") : QStringLiteral("ReadOne"));
    call << nameSpace << key;
    return call;
}

QVariant unwrapped(QVariant value) {
    // An answer of Read holding a variant in a variant takes two turns, a plain value none. The
    // bound of four ends the loop on deeper nesting, whose remainder is returned still wrapped.
    for (int depth = 0; depth < 4 && value.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    return value;
}

bool serviceMissing(const QDBusError& error) {
    return error.type() == QDBusError::ServiceUnknown ||
           error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

bool readOneUnknown(const QDBusError& error) { return error.type() == QDBusError::UnknownMethod; }

// Disconnecting needs the same receiver and slot that were connected, as they identify the
// connection.
bool follow(QDBusConnection& bus, QObject* receiver, const char* slot, bool connect) {
    const QString name = QStringLiteral("SettingChanged");
    return connect ? bus.connect(service, path, interface, name, receiver, slot)
                   : bus.disconnect(service, path, interface, name, receiver, slot);
}

}  // namespace kelto::PortalSettings
