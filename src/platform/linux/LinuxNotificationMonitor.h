#pragma once

#include "platform/NotificationMonitor.h"

#include <QDBusConnection>
#include <QPointer>

#include <functional>
#include <optional>

class QDBusMessage;
class QDBusPendingCallWatcher;

namespace kelto {

class LinuxNotifyCallSink;

// Watches the Notify calls on the session bus. Watching turns a connection
// into a bus monitor, which can never send again, so it gets a connection of
// its own, opened at each start and closed at each stop. Calls sent through
// the program's own connection are its own notifications and are skipped.
class LinuxNotificationMonitor : public NotificationMonitor {
    Q_OBJECT

public:
    // Opens a new connection to the bus under the given connection name.
    using Connector = std::function<QDBusConnection(const QString& connectionName)>;

    // Watches the session bus; `programBus` is the connection the program
    // sends its own notifications through.
    explicit LinuxNotificationMonitor(QDBusConnection programBus);
    // Watches the bus at `busAddress`.
    LinuxNotificationMonitor(QDBusConnection programBus, QString busAddress);
    ~LinuxNotificationMonitor() override;

    void start() override;
    void stop() override;

    // The notification a Notify call carries; none for any other message or a
    // call whose arguments do not match the protocol.
    static std::optional<ObservedNotification> fromNotifyCall(const QDBusMessage& call);

private:
    LinuxNotificationMonitor(QDBusConnection programBus, Connector connect);

    void closeConnection();
    void answerLater(Status status);
    void onBecomeMonitorFinished(QDBusPendingCallWatcher* watcher, quint64 generation);
    void onCall(const QDBusMessage& call, quint64 generation);

    QDBusConnection m_programBus;
    Connector m_connect;
    QString m_connectionName;  // empty while not watching
    QPointer<LinuxNotifyCallSink> m_sink;
    // Raised by every start and stop: answers and calls of an earlier watch
    // are dropped.
    quint64 m_generation = 0;
};

}  // namespace kelto
