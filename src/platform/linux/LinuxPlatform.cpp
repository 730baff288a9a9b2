#include "platform/linux/LinuxPlatform.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include "platform/linux/LinuxAppDirectory.h"
#include "platform/linux/LinuxGlobalHotKey.h"
#include "platform/linux/LinuxHaptics.h"
#include "platform/linux/LinuxLoginItem.h"
#include "platform/linux/LinuxSecretStore.h"
#include "platform/linux/LinuxWorkspace.h"

namespace kelto {

void installLinuxPlatform(const QDBusConnection& sessionBus) {
    Platform::install<Haptics>(std::make_shared<LinuxHaptics>());
    Platform::install<Workspace>(std::make_shared<LinuxWorkspace>(sessionBus));
    Platform::install<AppDirectory>(std::make_shared<LinuxAppDirectory>());
    Platform::install<SecretStore>(std::make_shared<LinuxSecretStore>());
    Platform::install<GlobalHotKey>(std::make_shared<LinuxGlobalHotKey>());
    Platform::install<LoginItem>(std::make_shared<LinuxLoginItem>(QCoreApplication::applicationFilePath()));
}

}  // namespace kelto
