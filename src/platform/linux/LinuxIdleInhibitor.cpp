/*
 * Keeps the desktop from going idle by taking holds over D-Bus without blocking. A hold is asked
 * of logind first and of the screen saver if that fails, and the caller's callback gets its number
 * or none. Numbers come from one counter for both services, so release() can tell from the two
 * hashes which service a hold belongs to. Apart from that, the constructor starts following both
 * service names, from which isAvailable() is worked out.
 */
#include "platform/linux/LinuxIdleInhibitor.h"

#include "core/Log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

namespace kelto {

namespace {
const QString idleLogindService = QStringLiteral("org.freedesktop.login1");
const QString idleLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString idleLogindInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString idleScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString idleScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString idleScreenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");
// The name the desktop lists the hold under.
const QString idleInhibitorWho = QStringLiteral("Kelto");
}  // namespace

LinuxIdleInhibitor::LinuxIdleInhibitor(QDBusConnection systemBus, QDBusConnection sessionBus, int timeoutMs)
    : m_systemBus(std::move(systemBus)), m_sessionBus(std::move(sessionBus)), m_timeoutMs(timeoutMs) {
    // followService keeps a reference to the member it is given, for use in later callbacks, so it
    // must be passed members of this object and not locals.
    followService(m_systemBus, idleLogindService, m_logindPresent);
    followService(m_sessionBus, idleScreenSaverService, m_screenSaverPresent);
}

bool LinuxIdleInhibitor::isAvailable() const {
    // A service whose state is still unknown counts as there, so a connected bus is enough until
    // its answer arrives.
    return (m_systemBus.isConnected() && m_logindPresent.value_or(true)) ||
           (m_sessionBus.isConnected() && m_screenSaverPresent.value_or(true));
}

void LinuxIdleInhibitor::followService(QDBusConnection& bus, const QString& name, std::optional<bool>& present) {
    if (!bus.isConnected())
        return;
    // Set up before the question below is sent, so that a service starting or ending in between is
    // noticed.
    auto* owners = new QDBusServiceWatcher(name, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(owners, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this, &present](const QString&, const QString&, const QString& owner) {
                // An empty new owner means that the name has left the bus.
                setPresent(present, !owner.isEmpty());
            });
    // Whether it is there already: asked without waiting.
    QDBusMessage hasOwner = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    hasOwner << name;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(hasOwner, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, &present](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        // After an error `present` stays unset, and the service goes on counting as there until an
        // owner change says otherwise.
        const QDBusPendingReply<bool> reply = *finished;
        // An owner change seen meanwhile is newer than this answer.
        if (!reply.isError() && !present)
            setPresent(present, reply.value());
    });
}

void LinuxIdleInhibitor::setPresent(std::optional<bool>& present, bool value) {
    // Taken before `present` changes, as both services decide the result together: if the screen
    // saver leaves while logind is there, availability stays true and no signal is sent.
    const bool wasAvailable = isAvailable();
    present = value;
    if (isAvailable() != wasAvailable)
        Q_EMIT availabilityChanged(isAvailable());
}

// With neither bus connected, `done` runs before this returns; otherwise it runs when an answer or
// the timeout comes. If the inhibitor is destroyed first, it is not called.
void LinuxIdleInhibitor::hold(const QString& reason, HoldDone done) {
    // Looks at the bus and not at m_logindPresent: a missing service answers with an error, which
    // leads to the screen saver as well.
    if (!m_systemBus.isConnected()) {
        holdThroughScreenSaver(reason, std::move(done));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(idleLogindService, idleLogindPath, idleLogindInterface,
                                                       QStringLiteral("Inhibit"));
    // What to inhibit, who asks, why, and the mode, in the order logind expects.
    call << QStringLiteral("idle") << idleInhibitorWho << reason << QStringLiteral("block");
    auto* watcher = new QDBusPendingCallWatcher(m_systemBus.asyncCall(call, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, reason, done = std::move(done)](QDBusPendingCallWatcher* finished) mutable {
                finished->deleteLater();
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *finished;
                // A reply without an error can still lack a usable descriptor, and without one
                // there is no hold to keep.
                if (reply.isError() || !reply.value().isValid()) {
                    qCInfo(logPlatform, "logind takes no idle hold (%s); asking the screen saver",
                           qPrintable(reply.error().name()));
                    holdThroughScreenSaver(reason, std::move(done));
                    return;
                }
                const Hold hold = nextHold();
                // The stored copy keeps the descriptor open after the reply is gone. It is stored
                // before `done` runs, so the callback may release the hold straight away.
                m_logindHolds.insert(hold, reply.value());
                done(hold);
            });
}

void LinuxIdleInhibitor::holdThroughScreenSaver(const QString& reason, HoldDone done) {
    if (!m_sessionBus.isConnected()) {
        // This was the last service to try, so the caller learns that there is no hold.
        done(std::nullopt);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(idleScreenSaverService, idleScreenSaverPath,
                                                       idleScreenSaverInterface, QStringLiteral("Inhibit"));
    call << idleInhibitorWho << reason;
    auto* watcher = new QDBusPendingCallWatcher(m_sessionBus.asyncCall(call, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, done = std::move(done)](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<quint32> reply = *finished;
                if (reply.isError()) {
                    qCInfo(logPlatform, "No idle hold to be had (%s)", qPrintable(reply.error().name()));
                    done(std::nullopt);
                    return;
                }
                const Hold hold = nextHold();
                // The cookie is the service's own number for the hold and is needed again for
                // UnInhibit; callers get ours instead, as cookies could clash with the numbers of
                // logind holds.
                m_screenSaverCookies.insert(hold, reply.value());
                done(hold);
            });
}

void LinuxIdleInhibitor::release(Hold hold) {
    // Dropping the last copy of the descriptor closes it, which ends the hold.
    if (m_logindHolds.remove(hold))
        return;
    // An unknown number, or one already released, is in neither hash, and the call does nothing.
    const auto cookie = m_screenSaverCookies.constFind(hold);
    if (cookie == m_screenSaverCookies.cend())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(idleScreenSaverService, idleScreenSaverPath,
                                                       idleScreenSaverInterface, QStringLiteral("UnInhibit"));
    // Read before the erase below, which makes the iterator invalid.
    call << *cookie;
    m_screenSaverCookies.erase(cookie);
    // The answer changes nothing: a hold the desktop no longer knows is gone.
    m_sessionBus.send(call);
}

// When the counter comes round to 0 it steps on to 1.
IdleInhibitor::Hold LinuxIdleInhibitor::nextHold() {
    // 0 means "no hold" to the callers.
    if (++m_lastHold == 0)
        ++m_lastHold;
    return m_lastHold;
}

}  // namespace kelto
