/*
 * Carries out the launch and answers the requests that reach the running program.
 * willFinishLaunching() sets the palette, then didFinishLaunching() acts on a LaunchPlan and
 * leaves the updater and the status item to a later pass of the event loop. Messages and URLs from
 * outside all end in postNotifyUrl(), which turns them into alerts; the other requests go straight
 * to the panel, the timer or the windows. The delegate owns only the status item and borrows
 * everything else from the services.
 */
#include "app/KeltoDelegate.h"

#include "app/AppModel.h"
#include "app/AppServices.h"
#include "app/AppWindows.h"
#include "app/DeveloperSwitches.h"
#include "app/StartSequence.h"
#include "core/AppPaths.h"
#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "core/settings/ShellSettings.h"
#include "model/alerts/AlertCenter.h"
#include "model/alerts/NotchAlert.h"
#include "model/pages/NotchAppearance.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelController.h"
#include "model/providers/AgentAccounts.h"
#include "model/providers/ProviderRegistry.h"
#include "model/shell/LaunchPlan.h"
#include "model/shell/NotchIntents.h"
#include "model/shell/Updater.h"
#include "model/timer/FocusTimer.h"
#include "platform/Workspace.h"
#include "ui/shell/AppearancePalette.h"
#include "ui/shell/StatusItem.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace kelto {

KeltoDelegate::KeltoDelegate(AppServices& services, AppWindows& windows, QObject* parent)
    : QObject(parent), m_services(services), m_windows(windows) {}

// Defined here because the header only declares StatusItem, and the unique_ptr needs the full type
// to delete it.
KeltoDelegate::~KeltoDelegate() = default;

// The settings' defaults are registered and retired values migrated when
// the services are made, before any store reads a setting.
void KeltoDelegate::willFinishLaunching() {
    applyAppearancePalette(currentNotchAppearance(m_services.defaults()));
}

void KeltoDelegate::didFinishLaunching() {
    if (DeveloperSwitches::underTestHarness())
        return;
    // The variable counts as soon as it is set, even to an empty value.
    const LaunchPlan plan =
        LaunchPlan::decide(m_services.defaults(), qEnvironmentVariableIsSet("KELTO_ONBOARDING"));
    qCInfo(logCore) << "launch: start model" << plan.startModel << "onboarding" << plan.showOnboarding;

    if (plan.startModel)
        m_services.startSequence().start();
    Updater& updater = m_services.updater();
    // Both signals are connected before start() runs in the deferred step below, so nothing the
    // updater emits while starting is lost.
    connect(&updater, &Updater::reminderRequested, this, &KeltoDelegate::postUpdateReminder);
    connect(&updater, &Updater::generalSettingsRequested, this,
            [this] { m_windows.showSettings(SettingsPage::General); });
    // Neither is part of the panel's first frame: they start once the event
    // loop has sent the panel's window on its way.
    QTimer::singleShot(0, this, [this] {
        m_services.updater().start();
        installStatusItem();
    });
    if (plan.showOnboarding)
        m_windows.showOnboarding();
    // The agents' accounts are checked in the background; nothing waits.
    if (plan.refreshAccounts)
        QTimer::singleShot(0, this, [this] { m_services.accounts().refresh(); });
}

void KeltoDelegate::installStatusItem() {
    Updater& updater = m_services.updater();
    // The menu's actions and the version callback hold the updater weakly: once it is gone they do
    // nothing instead of reaching a dead object.
    QPointer<Updater> weakUpdater(&updater);
    StatusItem::Actions actions{
        [this] { m_windows.showSettings(std::nullopt); },
        [this] { openProvidersFolder(); },
        [weakUpdater] {
            if (weakUpdater)
                weakUpdater->check();
        },
        [] { QApplication::quit(); },
    };
    m_statusItem = std::make_unique<StatusItem>(std::move(actions), updater.channel() == UpdateChannel::Public);

    const auto showVersion = [this, weakUpdater] {
        if (weakUpdater && m_statusItem)
            m_statusItem->setAvailableVersion(weakUpdater->availableVersion());
    };
    // The signal reports later changes only, so a version already known is shown by this first
    // call.
    showVersion();
    connect(&updater, &Updater::availableVersionChanged, this, showVersion);

    Defaults& defaults = m_services.defaults();
    // As with the version, the stored value is applied once and then again at each change. The
    // item is hidden or shown, not destroyed, so it keeps its version and actions.
    m_statusItem->setShown(ShellSettings::showStatusItem.value(defaults));
    ShellSettings::showStatusItem.watch(defaults, this, [this, &defaults] {
        if (m_statusItem)
            m_statusItem->setShown(ShellSettings::showStatusItem.value(defaults));
    });
}

// Reloading also makes the folder when it is missing.
void KeltoDelegate::openProvidersFolder() {
    ProviderRegistry::reload();
    m_services.platform().workspace->openFile(ProviderRegistry::folder());
}

void KeltoDelegate::postNotifyUrl(const QUrl& url) {
    // A URL that does not describe an alert yields nothing and is dropped without a message.
    const auto alert = NotchAlert::fromUrl(url);
    if (!alert)
        return;
    qCInfo(logCore) << "alert posted:" << alert->title;
    m_services.alerts().post(*alert);
}

void KeltoDelegate::postUpdateReminder(const QString& version) {
    // The alert's action runs when the user picks it, perhaps long after this method has returned,
    // so it too holds the updater weakly.
    QPointer<Updater> updater(&m_services.updater());
    NotchAlert reminder;
    reminder.symbol = QStringLiteral("arrow.down.circle.fill");
    reminder.title = L("Updates");
    reminder.subtitle = QStringLiteral("kelto ") + version;
    reminder.tint = NotchAlert::Tint::Blue;
    reminder.action = [updater] {
        if (updater)
            updater->check();
    };
    m_services.alerts().post(reminder);
}

void KeltoDelegate::showNotchMessage(const QString& title, const QString& subtitle, const QString& symbol) {
    // The fields are packed into a URL and parsed back by postNotifyUrl(), so a message from the
    // bus passes the same parsing as a notify URL from outside. An empty symbol is replaced first.
    postNotifyUrl(NotchIntents::messageUrl(title, subtitle, symbol.isEmpty() ? NotchIntents::defaultSymbol : symbol));
}

void KeltoDelegate::openUrls(const QStringList& urls) {
    // Strict mode leaves malformed text as an invalid URL instead of repairing it. Each entry
    // stands alone, so a rejected one does not stop those after it.
    for (const QString& text : urls)
        postNotifyUrl(QUrl(text, QUrl::StrictMode));
}

// Before the model has started (the onboarding is still open) there is no
// panel window: the request is refused rather than reported as done.
bool KeltoDelegate::openNotch(std::optional<int> page) {
    NotchPanelController& panel = m_services.notchPanel();
    if (!panel.panel()) {
        qCInfo(logCore) << "open notch requested before the panel exists";
        return false;
    }
    // The card is pinned with or without a page. Only a given page adds a jump, and it is passed
    // on still counted from 1.
    panel.setPinned(true, true);
    if (page)
        panel.chrome().section().request(NotchSectionRequest::jump(*page));
    return true;
}

void KeltoDelegate::startTimer(int minutes) {
    // The minutes are not checked here: IntentsAdaptor has already limited them to 1 to 720, and
    // another caller would have to do the same.
    m_services.focusTimer().start(double(minutes), FocusTimer::Phase::Focus);
}

void KeltoDelegate::openSettings() { m_windows.showSettings(std::nullopt); }

void KeltoDelegate::reopen() {
    qCInfo(logCore) << "reopen requested";
    m_windows.reopen();
}

}  // namespace kelto
