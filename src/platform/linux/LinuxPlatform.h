#pragma once

#include "platform/PlatformServices.h"

#include <QDBusConnection>

namespace kelto {

// The Linux backend of every platform service. Services on the session bus
// use `sessionBus`; the power sources and the sleep watch use the system bus. Call on the main
// thread, after the application object exists.
PlatformServices makeLinuxPlatform(const QDBusConnection& sessionBus);

}  // namespace kelto
