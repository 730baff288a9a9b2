#pragma once

#include <QDBusConnection>

namespace kelto {

// Installs the Linux backend of every platform service into `Platform`.
// Services on the session bus use `sessionBus`. Call on the main thread.
void installLinuxPlatform(const QDBusConnection& sessionBus);

}  // namespace kelto
