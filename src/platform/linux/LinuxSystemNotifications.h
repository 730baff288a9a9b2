#pragma once

#include "platform/SystemNotifications.h"

#include <QDBusConnection>
#include <QHash>
#include <QStringList>

namespace kelto {

// Notifications through the desktop's org.freedesktop.Notifications server
// on the session bus. Every call is asynchronous. Clicks come back as the
// server's ActionInvoked signal for a notification posted here; what each
// notification carries for its click is kept in memory until the server
// reports it closed.
class LinuxSystemNotifications : public SystemNotifications {
    Q_OBJECT

public:
    explicit LinuxSystemNotifications(QDBusConnection sessionBus, int timeoutMs = 10'000);

    void post(const SystemNotification& notification, std::function<void(std::optional<quint32>)> done) override;
    void readPermission(std::function<void(bool)> done) override;
    // The freedesktop servers ask nobody: reading again is all there is.
    void requestPermission(std::function<void()> done) override;

    // The arguments of Notify for `notification`; `markup` says whether the
    // server reads markup in the body, which then has to be escaped.
    static QVariantList notifyArguments(const SystemNotification& notification, bool markup);

private Q_SLOTS:
    void onActionInvoked(quint32 id, const QString& action);
    void onNotificationClosed(quint32 id, quint32 reason);

private:
    QDBusConnection m_bus;
    int m_timeoutMs;
    // Until the server's capabilities are known, the body is escaped: most
    // servers render markup, and text from outside must stay plain text.
    bool m_bodyMarkup = true;
    QHash<quint32, QHash<QString, QString>> m_userInfo;
};

}  // namespace kelto
