#include "app/AppServices.h"
#include "app/AppWindows.h"
#include "app/CommandLine.h"
#include "app/KeltoBus.h"
#include "app/KeltoDelegate.h"
#include "app/Relaunch.h"
#include "app/TerminationSignals.h"
#include "core/AppPaths.h"
#include "core/Defaults.h"
#include "core/LanguageCatalogues.h"
#include "core/Log.h"
#include "core/settings/ShellSettings.h"
#include "model/settings/SettingsPage.h"
#include "model/shell/AppLanguage.h"
#include "platform/linux/LinuxPlatform.h"
#include "ui/kit/SymbolFont.h"

#include <QApplication>
#include <QDBusConnection>
#include <QLoggingCategory>

#include <cstdio>
#include <memory>

namespace {

QStringList argumentList(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The URLs the program was started with ("kelto %u" in its desktop file).
QStringList urlArguments(const QStringList& arguments) {
    QStringList urls;
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(QLatin1String("kelto:"), Qt::CaseInsensitive))
            urls << argument;
    }
    return urls;
}

void loadInterfaceLanguage(kelto::Defaults& defaults, kelto::LanguageCatalogues& catalogues) {
    kelto::prepareAppLanguage(defaults);
    const QStringList languages =
        kelto::ShellSettings::languages.value(defaults).value_or(QStringList{QStringLiteral("en")});
    if (catalogues.install(languages).isEmpty())
        qCWarning(kelto::logCore) << "no translation catalogue could be loaded";
}

}  // namespace

int main(int argc, char** argv) {
    // Answered before anything starts: no display or session bus is needed.
    const kelto::CommandLine::Reading commandLine = kelto::CommandLine::read(argumentList(argc, argv));
    switch (commandLine.request) {
    case kelto::CommandLine::Request::Help:
        std::fputs(qPrintable(kelto::CommandLine::usage()), stdout);
        return 0;
    case kelto::CommandLine::Request::Version:
        std::printf("kelto %s\n", KELTO_VERSION);
        return 0;
    case kelto::CommandLine::Request::Invalid:
        std::fprintf(stderr, "kelto: unknown option or missing value: %s\n\n%s", qPrintable(commandLine.invalid),
                     qPrintable(kelto::CommandLine::usage()));
        return 2;
    case kelto::CommandLine::Request::Run:
        break;
    }
    // Kelto places its panel with X11 calls; Wayland desktops run it through
    // XWayland unless the user chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    // Kelto's own diagnostics are quiet unless asked for with QT_LOGGING_RULES,
    // which takes precedence over these rules.
    QLoggingCategory::setFilterRules(QStringLiteral("app.kelto.mac.*.debug=false\napp.kelto.mac.*.info=false"));

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelto"));
    QApplication::setApplicationVersion(QStringLiteral(KELTO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("kelto"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList urls = urlArguments(QApplication::arguments());
    kelto::TerminationSignals terminationSignals;

    // A relaunch starts this program while the one it replaces is still
    // quitting: it waits for that one to go rather than handing itself over.
    constexpr int predecessorQuitMs = 10000;
    kelto::KeltoBus bus(QDBusConnection::sessionBus());
    const kelto::Relaunch::SuccessorMark successor = kelto::Relaunch::takeSuccessorMark();
    const kelto::KeltoBus::Claim claim = successor.relaunched ? bus.claimOnceFree(predecessorQuitMs) : bus.claim();
    switch (claim) {
    case kelto::KeltoBus::Claim::Secondary:
        // One Kelto per user: hand the URLs (or a reopen) to the running one.
        return kelto::KeltoBus::forward(QDBusConnection::sessionBus(), urls) ? 0 : 1;
    case kelto::KeltoBus::Claim::NoBus:
        qCWarning(kelto::logCore) << "no session bus: intents and URL forwarding are off";
        break;
    case kelto::KeltoBus::Claim::Primary:
        break;
    }

    auto defaults = std::make_unique<kelto::Defaults>(
        kelto::AppPaths::configFolder() + QStringLiteral("/defaults.json"), QApplication::arguments());
    // The texts are shown from these catalogues until everything below has gone.
    kelto::LanguageCatalogues catalogues;
    loadInterfaceLanguage(*defaults, catalogues);
    if (!kelto::SymbolFont::load())
        qCWarning(kelto::logCore) << "the symbol font is missing; symbols will not be drawn";

    // Everything long-lived is made here and goes, in reverse order, before
    // the application object.
    kelto::AppServices services(std::move(defaults), kelto::makeLinuxPlatform(QDBusConnection::sessionBus()),
                                kelto::AppServices::Options::fromEnvironment());
    kelto::AppWindows windows(services);
    kelto::KeltoDelegate delegate(services, windows);
    bus.setActions(delegate);

    delegate.willFinishLaunching();
    delegate.didFinishLaunching();
    // A relaunch from the settings comes back to the page it was started from.
    if (const auto page = kelto::fromRaw<kelto::SettingsPage>(successor.settingsPage))
        windows.showSettings(*page);
    if (!urls.isEmpty())
        delegate.openUrls(urls);
    return app.exec();
}
