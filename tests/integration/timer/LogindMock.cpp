/*
 * Makes the mocked logind announce sleep or wake-up through a blocking call to the mock's control
 * interface.
 */
#include "LogindMock.h"

#include <QDBusMessage>

namespace kelto::test {

bool emitPrepareForSleep(PrivateBus& bus, bool sleeping) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("EmitSignal"));
    call << QStringLiteral("org.freedesktop.login1.Manager") << QStringLiteral("PrepareForSleep")
         << QStringLiteral("b") << QVariantList{sleeping};
    // Waits up to 5 s for the reply, which does not mean that a watcher has handled the signal
    // yet.
    const QDBusMessage reply = bus.connection().call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qWarning("logind mock: EmitSignal failed: %s", qPrintable(reply.errorMessage()));
        return false;
    }
    return true;
}

}  // namespace kelto::test
