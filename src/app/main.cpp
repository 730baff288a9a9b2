#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "core/Symbols.h"
#include "platform/linux/LinuxPlatform.h"

#include <QApplication>
#include <QDBusConnection>

#include <cstdio>
#include <cstring>

namespace {

bool asksForVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0)
            return true;
    }
    return false;
}

void loadInterfaceLanguage() {
    const QStringList languages =
        kelto::Defaults::shared().stringArray("AppleLanguages").value_or(QStringList{"en"});
    const QString loaded = kelto::Localization::install(languages);
    if (loaded.isEmpty())
        qCWarning(kelto::logCore) << "no translation catalogue could be loaded";
}

}  // namespace

int main(int argc, char** argv) {
    if (asksForVersion(argc, argv)) {
        std::printf("kelto %s\n", KELTO_VERSION);
        return 0;
    }
    // Kelto places its panel with X11 calls; Wayland desktops run it through
    // XWayland unless the user chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication app(argc, argv);
    QApplication::setApplicationName("kelto");
    QApplication::setApplicationVersion(KELTO_VERSION);
    QApplication::setQuitOnLastWindowClosed(false);

    kelto::installLinuxPlatform(QDBusConnection::sessionBus());
    loadInterfaceLanguage();
    if (!kelto::Symbols::loadFont())
        qCWarning(kelto::logCore) << "the symbol font is missing; symbols will not be drawn";

    return app.exec();
}
