/*
 * Claims the program's name on the session bus, serves one object there, and lets a second start
 * hand its request to the process that owns the name. Once claim() has exported the object, calls
 * arrive at the two adaptors made in the constructor, which come back here to have the caller and
 * the arguments checked before they touch the actions. Refusals go out as error replies to the
 * message being handled, so those helpers work only during a call. forward() is the client side
 * and needs no instance.
 */
#include "app/KeltoBus.h"

#include "app/KeltoBusAdaptors.h"
#include "core/Log.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QTimer>

#include <unistd.h>

namespace kelto {

namespace {
constexpr QLatin1StringView applicationInterface{"app.kelto.mac.Application"};
constexpr int forwardTimeoutMs = 5000;
}  // namespace

KeltoBus::KeltoBus(QDBusConnection connection, KeltoActions& actions, QObject* parent)
    : KeltoBus(std::move(connection), parent) {
    m_actions = &actions;
}

KeltoBus::KeltoBus(QDBusConnection connection, QObject* parent) : QObject(parent), m_connection(std::move(connection)) {
    // ExportAdaptors finds the adaptors among this object's children, so they must exist before
    // claim() registers it. As children they are also deleted with it.
    new IntentsAdaptor(this, *this);
    new ApplicationAdaptor(this, *this);
}

KeltoBus::~KeltoBus() {
    // Only a Primary claim sets m_serving, so an instance that ended as Secondary leaves the
    // owner's registration alone.
    if (m_serving) {
        m_connection.unregisterObject(objectPath);
        m_connection.unregisterService(serviceName);
    }
}

KeltoBus::Claim KeltoBus::claim() {
    if (!m_connection.isConnected())
        return Claim::NoBus;
    QDBusConnectionInterface* bus = m_connection.interface();
    const auto reply = bus->registerService(serviceName, QDBusConnectionInterface::DontQueueService,
                                            QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid())
        return Claim::NoBus;
    if (reply.value() != QDBusConnectionInterface::ServiceRegistered)
        return Claim::Secondary;
    // If the object cannot be exported, the name is given back. Otherwise later starts would
    // forward to a process that cannot answer them.
    if (!m_connection.registerObject(objectPath, this, QDBusConnection::ExportAdaptors)) {
        qCWarning(logCore) << "cannot serve" << objectPath << "on the session bus";
        m_connection.unregisterService(serviceName);
        return Claim::NoBus;
    }
    m_serving = true;
    return Claim::Primary;
}

KeltoBus::Claim KeltoBus::claimOnceFree(int timeoutMs) {
    if (const Claim first = claim(); first != Claim::Secondary)
        return first;
    QDBusServiceWatcher watcher(serviceName, m_connection, QDBusServiceWatcher::WatchForUnregistration);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    // Whichever comes first ends the loop, the release of the name or the deadline. The claim
    // after it tells the two apart: if the owner is still there, the result is Secondary again.
    connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, &loop, &QEventLoop::quit);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The name may have gone between the first try and the watch.
    if (m_connection.interface()->isServiceRegistered(serviceName).value()) {
        qCInfo(logCore) << "waiting for the running kelto to quit";
        deadline.start(timeoutMs);
        loop.exec();
    }
    return claim();
}

bool KeltoBus::forward(QDBusConnection connection, const QStringList& urls) {
    if (!connection.isConnected())
        return false;
    QDBusMessage call = urls.isEmpty()
        ? QDBusMessage::createMethodCall(serviceName, objectPath, applicationInterface, QStringLiteral("Reopen"))
        : QDBusMessage::createMethodCall(serviceName, objectPath, applicationInterface, QStringLiteral("Open"));
    if (!urls.isEmpty())
        call << urls;
    const QDBusMessage reply = connection.call(call, QDBus::BlockWithGui, forwardTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        qCWarning(logCore) << "the running kelto did not take the request:" << reply.errorMessage();
        return false;
    }
    return true;
}

bool KeltoBus::admitCaller() {
    // The bus itself is asked for the sender's user id, so nothing the caller writes in the
    // message counts. A failed lookup is refused like a foreign user.
    const QDBusReply<uint> uid = m_connection.interface()->serviceUid(message().service());
    if (uid.isValid() && uid.value() == ::getuid())
        return true;
    sendErrorReply(QDBusError::AccessDenied, QStringLiteral("only the user running kelto may call it"));
    return false;
}

void KeltoBus::refuseUnavailable(const QString& why) { sendErrorReply(QDBusError::NotSupported, why); }

bool KeltoBus::checkRange(const char* name, int value, int low, int high) {
    if (value >= low && value <= high)
        return true;
    sendErrorReply(QDBusError::InvalidArgs,
                   QStringLiteral("%1 must lie between %2 and %3").arg(QLatin1String(name)).arg(low).arg(high));
    return false;
}

}  // namespace kelto
