/*
 * Sends notifications to the desktop's notification server and reports when the user activates
 * one. The id the server returns for an accepted notification is stored with its userInfo; an
 * invoked action looks the id up and emits that userInfo, and a closed notification is forgotten.
 * readPermission() also learns whether the server understands markup in the body, which decides
 * how later posts are escaped.
 */
#include "platform/linux/LinuxSystemNotifications.h"

#include "core/Log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QPointer>

namespace kelto {

namespace {
const QString notificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

// The program's desktop file, so the desktop shows its name and icon.
const QString desktopEntry = QStringLiteral("kelto");
// The freedesktop sound theme's name for a message that just arrived.
const QString messageSound = QStringLiteral("message-new-instant");

// With markup, the "<" in "a < b" must be escaped or it could be taken for the start of a tag; a
// server without markup would show the escape itself.
QString plainOrEscaped(const QString& text, bool markup) {
    return markup ? text.toHtmlEscaped() : text;
}

// Notify has no field for a subtitle, so it becomes the first line of the body. Empty parts are
// skipped and leave no blank line.
QString joinedBody(const SystemNotification& notification) {
    QStringList lines;
    for (const QString& line : {notification.subtitle, notification.body}) {
        if (!line.isEmpty())
            lines << line;
    }
    return lines.join(u'\n');
}
}  // namespace

LinuxSystemNotifications::LinuxSystemNotifications(QDBusConnection sessionBus, int timeoutMs)
    : m_bus(std::move(sessionBus)), m_timeoutMs(timeoutMs) {
    // The server's signals can concern other programs' notifications too, so the handlers act only
    // on ids found in m_userInfo.
    m_bus.connect(notificationsService, notificationsPath, interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(quint32, QString)));
    m_bus.connect(notificationsService, notificationsPath, interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(quint32, quint32)));
}

// The list must keep the order and the exact integer types that Notify expects. The 0 means that
// no earlier notification is replaced, the empty string after it names no icon, and the -1 leaves
// the time on screen to the server.
QVariantList LinuxSystemNotifications::notifyArguments(const SystemNotification& notification, bool markup) {
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), desktopEntry);
    if (!notification.thread.isEmpty())
        hints.insert(QStringLiteral("x-kelto-thread"), notification.thread);
    // Silence has to be asked for: with the sound name merely left out, a server could still play
    // a sound of its own.
    if (notification.sound)
        hints.insert(QStringLiteral("sound-name"), messageSound);
    else
        hints.insert(QStringLiteral("suppress-sound"), true);
    // The default action is what a click on the notification invokes.
    const QStringList actions{QStringLiteral("default"), QString()};
    // The summary is plain text by the protocol; only the body may hold markup.
    return {QStringLiteral("Kelto"),
            quint32(0),
            QString(),
            notification.title,
            plainOrEscaped(joinedBody(notification), markup),
            actions,
            hints,
            qint32(-1)};
}

void LinuxSystemNotifications::post(const SystemNotification& notification,
                                    std::function<void(std::optional<quint32>)> done) {
    QDBusMessage call = QDBusMessage::createMethodCall(notificationsService, notificationsPath, interface,
                                                       QStringLiteral("Notify"));
    call.setArguments(notifyArguments(notification, m_bodyMarkup));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_timeoutMs), this);
    // Copied because the reply comes after post() has returned, when the caller's notification may
    // no longer exist.
    const QHash<QString, QString> userInfo = notification.userInfo;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, userInfo, done = std::move(done)](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<quint32> reply = *finished;
                if (reply.isError()) {
                    qCInfo(logPlatform, "The notification server refused a notification (%s)",
                           qPrintable(reply.error().name()));
                    if (done)
                        done(std::nullopt);
                    return;
                }
                // Stored before done() runs, so the notification can already be matched to a click
                // when the caller learns its id.
                m_userInfo.insert(reply.value(), userInfo);
                if (done)
                    done(reply.value());
            });
}

void LinuxSystemNotifications::readPermission(std::function<void(bool)> done) {
    QDBusMessage call = QDBusMessage::createMethodCall(notificationsService, notificationsPath, interface,
                                                       QStringLiteral("GetCapabilities"));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, done = std::move(done)](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<QStringList> reply = *finished;
                // Any answer counts as permission; an error, such as no server on the bus or a
                // timeout, counts as none.
                const bool answered = !reply.isError();
                // A failed call leaves the last known markup setting in place.
                if (answered)
                    m_bodyMarkup = reply.value().contains(QStringLiteral("body-markup"));
                if (done)
                    done(answered);
            });
}

// Nothing is asked of the user or the server here; done is only called from the event loop, after
// this method has returned, and not at all if the object is gone by then.
void LinuxSystemNotifications::requestPermission(std::function<void()> done) {
    QPointer<LinuxSystemNotifications> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, done = std::move(done)] {
            if (self && done)
                done();
        },
        Qt::QueuedConnection);
}

void LinuxSystemNotifications::onActionInvoked(quint32 id, const QString&) {
    // The program offers only the default action; any action of one of its
    // notifications opens what it is about.
    const auto found = m_userInfo.constFind(id);
    // An id that is not in the map belongs to another program or to a notification already closed,
    // and nothing is emitted.
    if (found != m_userInfo.constEnd())
        Q_EMIT activated(*found);
}

// Whatever the reason for closing, the entry goes, which keeps the map from growing with each
// post. Removing an unknown id does nothing.
void LinuxSystemNotifications::onNotificationClosed(quint32 id, quint32) {
    m_userInfo.remove(id);
}

}  // namespace kelto
