/*
 * Scripts a D-Bus mock object with short Python bodies that share one dictionary, `kelto_values`,
 * kept on the object itself. store() fills it through an extra Store method, and the read methods
 * look values up by namespace and key. start() has to succeed before the other calls have anything
 * to talk to.
 */
#include "support/MockSettingsPortal.h"

#include "support/PrivateBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace kelto::test {

namespace {
// A method of the mock only, outside the portal's interface: keeps a value.
const QString mockState = QStringLiteral("org.kelto.Test");

// The value is rebuilt in its own D-Bus type because the nesting is part of the object: level 1
// for ReadOne, 2 for Read. The getattr fallback lets a read made before any Store end in the
// NotFound error too.
const QString readCode = QStringLiteral(
    "values = getattr(self, 'kelto_values', {})\n"
    "if (args[0], args[1]) not in values:\n"
    "    raise dbus.exceptions.DBusException('Requested setting not found',\n"
    "                                        name='org.freedesktop.portal.Error.NotFound')\n"
    "value = values[(args[0], args[1])]\n"
    "ret = type(value)(value, variant_level=%1)\n");
}  // namespace

bool MockSettingsPortal::start(const QStringList& methods) {
    if (!m_bus.startMock(service, path, interface) ||
        !m_bus.addMethod(service, path, mockState, QStringLiteral("Store"), QStringLiteral("ssv"), QString(),
                         QStringLiteral("self.kelto_values = getattr(self, 'kelto_values', {})\n"
                                        "self.kelto_values[(args[0], args[1])] = args[2]\n")))
        return false;
    for (const QString& method : methods) {
        const int wraps = method == QLatin1String("Read") ? 2 : 1;
        if (!m_bus.addMethod(service, path, interface, method, QStringLiteral("ss"), QStringLiteral("v"),
                             readCode.arg(wraps)))
            return false;
    }
    return true;
}

bool MockSettingsPortal::store(const QString& nameSpace, const QString& key, const QVariant& value) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, mockState, QStringLiteral("Store"));
    // QDBusVariant makes the argument a D-Bus variant, as the "ssv" signature of Store asks.
    call << nameSpace << key << QVariant::fromValue(QDBusVariant(value));
    return m_bus.connection().call(call).type() == QDBusMessage::ReplyMessage;
}

// Only emits the signal and leaves the stored values alone; a test whose later reads should see
// the new value calls store() as well.
bool MockSettingsPortal::announce(const QString& nameSpace, const QString& key, const QVariant& value) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Mock"),
                                                       QStringLiteral("EmitSignal"));
    call << interface << QStringLiteral("SettingChanged") << QStringLiteral("ssv")
         << QVariant(QVariantList{nameSpace, key, value});
    return m_bus.connection().call(call).type() == QDBusMessage::ReplyMessage;
}

QStringList MockSettingsPortal::reads() {
    QStringList made = m_bus.calls(service, path);
    // Store sits on the same object path, so the test's own calls are in the log and are taken
    // out.
    made.removeIf([](const QString& call) { return call.startsWith(QLatin1String("Store ")); });
    return made;
}

}  // namespace kelto::test
