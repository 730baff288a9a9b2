/*
 * Opens the accessible tree of the application that runs as a given process. The session bus gives
 * the address of the accessibility bus, the registry there lists the root elements, and the bus
 * daemon tells the process of each owner until one matches. The connection made for this search is
 * not thrown away on a match: its name goes to the LinuxAccessibleApplication, which uses it from
 * then on and closes it. All requests block, so a search can take several timeouts when
 * applications hang.
 */
#include "platform/linux/LinuxAccessibleTree.h"

#include "platform/linux/LinuxAccessibleApplication.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>

#include <atomic>

namespace kelto {

namespace {

const QString registryService = QStringLiteral("org.a11y.atspi.Registry");
const QString registryRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString treeAccessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");

// Connections are registered by name for the whole process; every opened
// tree gets a name of its own.
QString freshConnectionName() {
    // The counter is atomic because trees may be opened on several threads at once. Two trees
    // under one name would share a connection, and closing one would take the name from the other.
    static std::atomic<quint64> counter = 0;
    return QStringLiteral("kelto-accessible-tree-") + QString::number(counter.fetch_add(1));
}

// The applications the registry knows: their root elements, a(so).
QList<AccessibleElement> registeredApplications(const QDBusConnection& bus, int timeoutMs) {
    const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(registryService, registryRootPath,
                                                                       treeAccessibleInterface,
                                                                       QStringLiteral("GetChildren")),
                                        QDBus::Block, timeoutMs);
    QList<AccessibleElement> applications;
    // A registry that fails or answers in another form looks the same as one without applications;
    // the caller finds no match in either case.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty() ||
        !reply.arguments().constFirst().canConvert<QDBusArgument>())
        return applications;
    const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
    if (list.currentType() != QDBusArgument::ArrayType)
        return applications;
    list.beginArray();
    while (!list.atEnd()) {
        // Owner and path are both read before the owner is tested, to keep the cursor at the start
        // of the next structure.
        QString owner;
        QDBusObjectPath path;
        list.beginStructure();
        list >> owner >> path;
        list.endStructure();
        if (!owner.isEmpty())
            applications.append({owner, path.path()});
    }
    list.endArray();
    return applications;
}

std::optional<qint64> processOf(const QDBusConnection& bus, const QString& owner, int timeoutMs) {
    // The question goes to the bus daemon itself, not to the application, so even a hung
    // application can be matched to its process.
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
    ask << owner;
    const QDBusMessage reply = bus.call(ask, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 processId = reply.arguments().constFirst().toLongLong(&ok);
    // A reply that is not a number gives none, not 0, which toLongLong returns on failure.
    return ok ? std::optional<qint64>(processId) : std::nullopt;
}

}  // namespace

LinuxAccessibleTree::LinuxAccessibleTree(QDBusConnection sessionBus, int timeoutMs)
    : m_sessionBus(std::move(sessionBus)), m_timeoutMs(timeoutMs) {}

QString LinuxAccessibleTree::accessibilityBusAddress() const {
    if (!m_sessionBus.isConnected())
        return {};
    const QDBusMessage reply = m_sessionBus.call(
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
        QDBus::Block, m_timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst().toString();
}

std::unique_ptr<AccessibleApplication> LinuxAccessibleTree::application(qint64 processId) const {
    // Process ids start at 1; zero and negative values are turned away before any bus traffic.
    if (processId <= 0)
        return nullptr;
    const QString address = accessibilityBusAddress();
    if (address.isEmpty())
        return nullptr;
    const QString name = freshConnectionName();
    const QDBusConnection bus = QDBusConnection::connectToBus(address, name);
    if (bus.isConnected()) {
        for (const AccessibleElement& root : registeredApplications(bus, m_timeoutMs)) {
            // An empty optional equals no number, so an application whose process cannot be told
            // is passed over. The first match wins, and the remaining applications are not asked.
            if (processOf(bus, root.owner, m_timeoutMs) == processId)
                return std::make_unique<LinuxAccessibleApplication>(name, root, m_timeoutMs);
        }
    }
    // Reached when connecting failed or nothing matched. The name must be given up here since
    // nobody took it over; the connection itself ends once the local copy is gone too.
    QDBusConnection::disconnectFromBus(name);
    return nullptr;
}

}  // namespace kelto
