#include "platform/linux/LinuxModules.h"

#include "core/Log.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibrary>
#include <QMutex>

namespace kelto::LinuxModules {

// Where the modules are: beside the build's programs while running from the
// build folder, else below the installation's library folder.
QString folder() {
    const QString programs = QCoreApplication::applicationDirPath();
    const QString buildFolder = QStringLiteral(KELTO_BUILD_DIR);
    return programs.startsWith(buildFolder + u'/') || programs == buildFolder
               ? QStringLiteral(KELTO_BUILD_MODULE_DIR)
               : programs + QStringLiteral("/../" KELTO_INSTALL_LIBDIR "/kelto");
}

QFunctionPointer entry(QStringView name, const char* symbol) {
    static QMutex mutex;
    // Never unloaded: what a module made may run until the process ends.
    static auto* const loaded = new QHash<QString, QLibrary*>;
    const QMutexLocker locker(&mutex);
    QLibrary*& module = (*loaded)[name.toString()];
    if (!module) {
        module = new QLibrary(folder() + QStringLiteral("/libkelto-") + name + QStringLiteral(".so"));
        if (!module->load())
            qCWarning(logPlatform, "cannot load the module %s: %s", qPrintable(name.toString()),
                      qPrintable(module->errorString()));
    }
    const QFunctionPointer found = module->isLoaded() ? module->resolve(symbol) : nullptr;
    if (module->isLoaded() && !found)
        qCWarning(logPlatform, "the module %s has no %s", qPrintable(name.toString()), symbol);
    return found;
}

}  // namespace kelto::LinuxModules
