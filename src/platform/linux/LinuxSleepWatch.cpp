#include "platform/linux/LinuxSleepWatch.h"

#include "core/Log.h"

#include <QDBusError>

namespace kelto {

namespace {
const QString logindService = QStringLiteral("org.freedesktop.login1");
const QString logindManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString logindManagerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString prepareForSleepSignal = QStringLiteral("PrepareForSleep");
}  // namespace

LinuxSleepWatch::LinuxSleepWatch(QDBusConnection systemBus) : m_bus(std::move(systemBus)) {}

LinuxSleepWatch::~LinuxSleepWatch() {
    if (watcherCount() > 0)
        hook(false);
}

void LinuxSleepWatch::watchingStarted() {
    // Without a system bus there is nothing to follow (isAvailable() says so).
    if (m_bus.isConnected() && !hook(true))
        qCWarning(logPlatform, "sleep watch: cannot follow logind's PrepareForSleep (%s)",
                  qPrintable(m_bus.lastError().message()));
}

void LinuxSleepWatch::watchingStopped() {
    hook(false);
}

bool LinuxSleepWatch::hook(bool connect) {
    if (!m_bus.isConnected())
        return false;
    // Bound to the name: Qt follows its owner, so a logind that starts (or
    // starts again) later is heard too.
    return connect ? m_bus.connect(logindService, logindManagerPath, logindManagerInterface, prepareForSleepSignal,
                                   this, SLOT(onPrepareForSleep(bool)))
                   : m_bus.disconnect(logindService, logindManagerPath, logindManagerInterface,
                                      prepareForSleepSignal, this, SLOT(onPrepareForSleep(bool)));
}

void LinuxSleepWatch::onPrepareForSleep(bool sleeping) {
    if (watcherCount() == 0)
        return;
    if (sleeping)
        Q_EMIT aboutToSleep();
    else
        Q_EMIT woke();
}

}  // namespace kelto
