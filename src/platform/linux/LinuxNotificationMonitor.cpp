/*
 * Watches Notify calls through a bus connection of its own and emits each usable one as an
 * ObservedNotification. start() opens the connection, registers the sink on it and asks the bus
 * with BecomeMonitor; the outcome arrives later through started(). Calls then travel from the
 * sink, by a queued call, to onCall, which drops the program's own and lets fromNotifyCall parse
 * the rest. Everything that runs later carries the m_generation it was made under and does nothing
 * once that number has moved on.
 */
#include "platform/linux/LinuxNotificationMonitor.h"

#include "core/Log.h"
#include "platform/AppDirectory.h"
#include "platform/linux/LinuxNotifyCallSink.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include <atomic>

namespace kelto {

namespace {
const QString notificationsInterface = QStringLiteral("org.freedesktop.Notifications");
// The arguments in order: app name, replaced id, icon, summary, body, actions, hints, timeout. The
// indices in fromNotifyCall rely on this order.
const QString notifySignature = QStringLiteral("susssasa{sv}i");
// The protocol's urgency of a notification that stays until dismissed.
constexpr int criticalUrgency = 2;

QString nextConnectionName() {
    // Qt keeps connections by name and returns the existing one for a name already in use, so each
    // start needs a fresh name.
    static std::atomic<quint64> counter{0};
    return QStringLiteral("kelto-notification-monitor-%1").arg(++counter);
}

QVariantMap hintsOf(const QVariant& argument) {
    // A map nested in a received message arrives still marshalled as a QDBusArgument; a message
    // built in the process can hold a plain map.
    if (argument.canConvert<QDBusArgument>())
        return qdbus_cast<QVariantMap>(argument.value<QDBusArgument>());
    return argument.toMap();
}

// Some senders name their desktop file with its extension.
QString desktopIdOf(const QVariantMap& hints) {
    return AppDirectory::bareId(hints.value(QStringLiteral("desktop-entry")).toString());
}
}  // namespace

LinuxNotificationMonitor::LinuxNotificationMonitor(QDBusConnection programBus)
    : LinuxNotificationMonitor(std::move(programBus), Connector([](const QString& name) {
                                   return QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
                               })) {}

LinuxNotificationMonitor::LinuxNotificationMonitor(QDBusConnection programBus, QString busAddress)
    : LinuxNotificationMonitor(std::move(programBus), Connector([busAddress](const QString& name) {
                                   return QDBusConnection::connectToBus(busAddress, name);
                               })) {}

LinuxNotificationMonitor::LinuxNotificationMonitor(QDBusConnection programBus, Connector connect)
    : m_programBus(std::move(programBus)), m_connect(std::move(connect)) {}

LinuxNotificationMonitor::~LinuxNotificationMonitor() {
    stop();
}

void LinuxNotificationMonitor::start() {
    // Makes a second start() a restart. On a new object stop() raises the generation to 1 and the
    // next line to 2, so callbacks carry 2; a later stop() makes it 3 and they fall silent.
    stop();
    const quint64 generation = ++m_generation;

    m_connectionName = nextConnectionName();
    QDBusConnection monitor = m_connect(m_connectionName);
    if (!monitor.isConnected()) {
        closeConnection();
        answerLater(Status::NoBus);
        return;
    }
    // The sink takes the calls before the connection starts watching, so no
    // call finds the connection without an object to answer for it.
    m_sink = new LinuxNotifyCallSink([this, generation](const QDBusMessage& call) {
        // Handed to the main thread whichever thread the bus library calls from.
        QMetaObject::invokeMethod(
            this, [this, call, generation] { onCall(call, generation); }, Qt::QueuedConnection);
    }, this);
    // The root path with SubPath covers every object path, so the sink gets calls whatever path
    // they were sent to.
    if (!monitor.registerVirtualObject(QStringLiteral("/"), m_sink, QDBusConnection::SubPath)) {
        closeConnection();
        answerLater(Status::Failed);
        return;
    }
    const QString rule = QStringLiteral("type='method_call',interface='%1',member='Notify'").arg(notificationsInterface);
    QDBusMessage become = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus.Monitoring"), QStringLiteral("BecomeMonitor"));
    // BecomeMonitor takes a list of match rules and an unsigned flags word; a plain int would be
    // sent with another type and not fit the method's signature.
    become << QStringList{rule} << quint32(0);
    auto* watcher = new QDBusPendingCallWatcher(monitor.asyncCall(become), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, generation](QDBusPendingCallWatcher* finished) { onBecomeMonitorFinished(finished, generation); });
}

void LinuxNotificationMonitor::stop() {
    ++m_generation;
    closeConnection();
}

// Leaves m_generation alone, so a start that failed can close first and still deliver its status.
// Closing twice is harmless: the name is empty by then.
void LinuxNotificationMonitor::closeConnection() {
    if (!m_connectionName.isEmpty())
        QDBusConnection::disconnectFromBus(m_connectionName);
    m_connectionName.clear();
    if (m_sink)
        m_sink->deleteLater();
}

// Queued so that started() is never emitted from inside start(); a stop() before the event loop
// runs cancels the answer.
void LinuxNotificationMonitor::answerLater(Status status) {
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, status, generation] {
            if (generation == m_generation)
                Q_EMIT started(status);
        },
        Qt::QueuedConnection);
}

void LinuxNotificationMonitor::onBecomeMonitorFinished(QDBusPendingCallWatcher* watcher, quint64 generation) {
    // Comes before the generation check so that the watcher of an outdated start is freed too.
    watcher->deleteLater();
    if (generation != m_generation)
        return;
    const QDBusPendingReply<> reply = *watcher;
    Status status = Status::Watching;
    if (reply.isError()) {
        const bool refused = reply.error().type() == QDBusError::AccessDenied;
        status = refused ? Status::Refused : Status::Failed;
        qCInfo(logPlatform, "Watching desktop notifications is not possible (%s)", qPrintable(reply.error().name()));
        closeConnection();
    }
    Q_EMIT started(status);
}

void LinuxNotificationMonitor::onCall(const QDBusMessage& call, quint64 generation) {
    if (generation != m_generation)
        return;
    // A received message names its sender by unique bus name, which is what baseService() gives
    // for the program's connection.
    if (call.service() == m_programBus.baseService())
        return;
    if (const auto notification = fromNotifyCall(call))
        Q_EMIT observed(*notification);
}

std::optional<ObservedNotification> LinuxNotificationMonitor::fromNotifyCall(const QDBusMessage& call) {
    if (call.type() != QDBusMessage::MethodCallMessage || call.member() != QLatin1String("Notify") ||
        call.interface() != notificationsInterface || call.signature() != notifySignature)
        return std::nullopt;
    const QVariantList arguments = call.arguments();
    const QVariantMap hints = hintsOf(arguments.value(6));
    // On-screen displays of volume, brightness or progress are sent as
    // transient or self-replacing notifications: nothing to keep.
    if (hints.value(QStringLiteral("transient")).toBool() ||
        hints.contains(QStringLiteral("x-canonical-private-synchronous")))
        return std::nullopt;
    ObservedNotification notification;
    notification.appName = arguments.value(0).toString();
    notification.appIcon = arguments.value(2).toString();
    notification.summary = arguments.value(3).toString();
    notification.body = arguments.value(4).toString();
    notification.desktopEntry = desktopIdOf(hints);
    // A missing urgency hint reads as 0 and so counts as not critical.
    notification.critical = hints.value(QStringLiteral("urgency")).toInt() == criticalUrgency;
    return notification;
}

}  // namespace kelto
