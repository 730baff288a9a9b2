#include "app/AppModel.h"

#include "app/AppServices.h"
#include "app/DeveloperSwitches.h"
#include "app/ShelfWiring.h"
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/Log.h"
#include "core/settings/ChatSettings.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/ProviderSettings.h"
#include "core/settings/ShelfSettings.h"
#include "core/settings/SlotSettings.h"
#include "model/alerts/AlertCenter.h"
#include "model/alerts/NotificationMirror.h"
#include "model/batteries/AccessoryBatteryMonitor.h"
#include "model/batteries/BatteryStore.h"
#include "model/batteries/DeviceBatteryBridge.h"
#include "model/chat/ChatTurns.h"
#include "model/chat/NotchChat.h"
#include "model/chat/NotchChatProvider.h"
#include "model/chat/NotchModel.h"
#include "model/clipboard/ClipboardWatch.h"
#include "model/clipboard/FrontApplicationReader.h"
#include "model/clipboard/FrontApplicationTrail.h"
#include "model/clipboard/NotchClipboard.h"
#include "model/controls/AudioOutputWatcher.h"
#include "model/controls/MediaKeyHUD.h"
#include "model/controls/SystemEventWatcher.h"
#include "model/pages/InputLanguage.h"
#include "model/pages/NotchPages.h"
#include "model/pages/NotchSlot.h"
#include "model/pages/NotchSlotPlace.h"
#include "model/pages/OpenComplicationLayout.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchFileDrags.h"
#include "model/panel/NotchKeys.h"
#include "model/panel/NotchPanelFocus.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/panel/NotchPlacementSettings.h"
#include "model/panel/PanelWindow.h"
#include "model/providers/AgentAccounts.h"
#include "model/providers/ProviderIcons.h"
#include "model/providers/ProviderRegistry.h"
#include "model/sessions/AgentSessions.h"
#include "model/sessions/SessionWatchPolicy.h"
#include "model/shelf/NotchShelf.h"
#include "model/shell/Prefs.h"
#include "model/sessions/SessionMirror.h"
#include "model/tasks/AgentTaskTracker.h"
#include "model/usage/ClaudeUsageAPI.h"
#include "model/usage/ProviderBoard.h"
#include "model/usage/ProviderUsageReader.h"
#include "model/usage/UsageRefresh.h"
#include "model/widgetdata/NotchCalendar.h"
#include "model/widgetdata/NotchReminders.h"
#include "platform/WindowFocus.h"

#include <QPointer>

#include <algorithm>
#include <set>
#include <utility>

namespace kelto {

KELTO_LOG_CATEGORY(logProviders, "providers")

namespace {
// The card reads usage more often while it is open; the stored intervals
// cannot make it read more often than this.
constexpr double minimumOpenInterval = 10;
constexpr double minimumRestingInterval = 30;
}  // namespace

AppModel::AppModel(AppServices& services, QObject* parent)
    : ProviderControl(parent),
      m_services(services),
      m_defaults(services.defaults()),
      m_placement(std::make_unique<NotchPlacementSettings>(services.defaults())),
      m_hotKey(HotKeyCombo::load(services.defaults())),
      m_providerRoster(ProviderRoster::load(services.defaults())),
      m_claudeTokenBudget(ProviderSettings::claudeTokenBudget.value(services.defaults())),
      m_usageRound([this, &services](qint64 budget, std::function<void(const QList<ProviderStatus>&)> done) {
          ClaudeUsageAPI& claude = services.claudeUsage();
          ProviderUsageReader::read(
              budget, this, std::move(done),
              [&claude](std::function<void(const ClaudeUsageAttempt&)> then) { claude.fetch(std::move(then)); },
              ProviderUsageReader::Readers::standard(services.usageSources(), m_providerRoster),
              services.usagePool());
      }),
      m_usage(std::make_unique<UsageRefresh>(
          services.clock(),
          [this](UsageRefresh::Done done) { m_usageRound(m_claudeTokenBudget, std::move(done)); })),
      m_shelf(services.shelf()),
      m_clipboard(services.clipboard()),
      m_notchModel(services.notchModel()),
      m_notchChat(services.notchChat()) {
    connect(m_usage.get(), &UsageRefresh::readingsChanged, this, &AppModel::composeProviders);
    followPlacement();
    followStoredSettings();
    // Copied images land on the shelf only while a page shows it.
    NotchPages& pages = services.pages();
    m_shelf.setShelfShown([&pages] { return pages.hasShelf(); });
    // The history leaves alone what is copied in a password manager, which
    // it knows by the application in front.
    PlatformServices& platform = services.platform();
    auto front =
        std::make_shared<FrontApplicationReader>(*platform.windowFocus, *platform.processTable, *platform.appDirectory);
    m_clipboard.watch().setFrontApplicationSource([front] { return front->read(); });
    m_clipboard.watch().setApplicationDirectory(services.platform().appDirectory.get());
    followFrontApplications(front);
    m_notchSyncTimer.setSingleShot(true);
    m_notchSyncTimer.setInterval(10);
    connect(&m_notchSyncTimer, &QTimer::timeout, this, &AppModel::syncNotchModel);
}

AppModel::~AppModel() = default;

// Every application that comes to the front is noted for the clipboard
// history and for the shelf's copied images, so a copy made in a password
// manager that was in front only between two looks at the clipboard is
// still left alone.
void AppModel::followFrontApplications(const std::shared_ptr<FrontApplicationReader>& front) {
    auto shelfTrail = std::make_shared<FrontApplicationTrail>();
    connect(m_services.platform().windowFocus.get(), &WindowFocus::activeWindowChanged, this,
            [this, front, shelfTrail] {
                const std::optional<ClipboardWatch::FrontApplication> application = front->read();
                if (!application || !application->id)
                    return;
                m_clipboard.watch().applicationActivated(*application->id);
                shelfTrail->note(*application->id);
            });
    m_shelf.setCopyExcluded([&clipboard = m_clipboard, front, shelfTrail] {
        const std::optional<ClipboardWatch::FrontApplication> application = front->read();
        return clipboard.watch().anyExcluded(shelfTrail->take(application ? application->id : std::nullopt));
    });
}

void AppModel::start() {
    if (m_started)
        return;
    m_started = true;
    OpenComplicationLayout::migrate(m_defaults);
    Prefs::migrateCopiedImagesOffShelf(m_defaults);
    startTaskTracker();
    m_shelf.watchCopiedImages(ShelfSettings::copiedImages.value(m_defaults));
    linkNotchModel();
    showNotchPanel();
    // The window system is asked to show the panel when the event loop first
    // turns; what the panel's first frame does not draw starts right after,
    // the sound server's client and its libraries among it.
    QTimer::singleShot(0, this, [this] { startBehindPanel(); });
}

void AppModel::startBehindPanel() {
    m_services.mediaKeys().follow(m_defaults);
    startSystemWatches();
    bindHotKey();
    SessionWatchPolicy::update(m_defaults, m_services.sessions());
    SessionWatchPolicy::follow(m_defaults, m_services.sessions(), this);
    startProviderReadings();
    warmSideSlotReadings();
    DeveloperSwitches::start(m_services);
}

// A task opened from its notification is shown in the pinned card, on the
// page that holds the chat, or in the settings when no page does.
void AppModel::startTaskTracker() {
    QPointer<AppModel> model(this);
    AgentTaskTracker::Presenter presenter;
    NotchPages& pages = m_services.pages();
    presenter.pages = [&pages] { return pages.pages(); };
    presenter.pinCard = [model] {
        if (model)
            model->notchPanel().setPinned(true, true);
    };
    presenter.jumpToPage = [model](int page) {
        if (model)
            model->notchPanel().chrome().section().request(NotchSectionRequest::jump(page));
    };
    presenter.showSettings = [model](SettingsPage page) {
        if (model)
            Q_EMIT model->settingsRequested(page);
    };
    // Opening a project from the sessions' views brings the same card forward.
    m_services.sessionMirror().setPresenter(presenter);
    AgentTaskTracker& tracker = m_services.taskTracker();
    tracker.setPresenter(std::move(presenter));
    tracker.start();
}

// Each watch follows its setting; a session without the service behind it
// has the watch report itself unavailable.
void AppModel::startSystemWatches() {
    m_services.notificationMirror().apply();
    if (NotchSettings::audioOutputHUD.value(m_defaults))
        m_services.audioOutputWatcher().start();
    m_services.systemEvents().apply();
    // The phone is paired in the phone-link service itself, so the link
    // follows it from the start.
    m_services.companionBatteries().link().startPairing();
    m_services.batteries().watch(m_services.pages(), &m_services.companionBatteries(),
                                 &m_services.accessoryBatteries());
}

// The side places that show the keyboard language, the next event or the
// reminders read them a second after start, so that the first look at them
// finds them filled without holding up the start itself.
void AppModel::warmSideSlotReadings() {
    std::set<NotchSlot> shown;
    for (const NotchSlotPlace place : allCases<NotchSlotPlace>()) {
        const std::optional<QString> raw = SlotSettings::kind.value(m_defaults, toRaw(place));
        if (const std::optional<NotchSlot> slot = raw ? fromRaw<NotchSlot>(*raw) : std::nullopt)
            shown.insert(*slot);
    }
    if (!shown.contains(NotchSlot::InputSource) && !shown.contains(NotchSlot::NextEvent) &&
        !shown.contains(NotchSlot::Reminders))
        return;
    AppServices& services = m_services;
    QTimer::singleShot(1000, this, [shown, &services] {
        // The first reading learns the languages of the installed layouts.
        if (shown.contains(NotchSlot::InputSource))
            InputLanguage::shown(*services.platform().keyboardLayout);
        if (shown.contains(NotchSlot::NextEvent))
            services.calendar().reload();
        if (shown.contains(NotchSlot::Reminders))
            services.reminders().reload();
    });
}

void AppModel::bindHotKey() {
    connect(m_services.platform().globalHotKey.get(), &GlobalHotKey::pressed, this,
            [this] { notchPanel().togglePinned(); });
    registerHotKey();
}

void AppModel::startProviderReadings() {
    QPointer<AppModel> model(this);
    ClaudeUsageAPI& claude = m_services.claudeUsage();
    m_services.accounts().setHooks({[&claude](const std::optional<QString>& fingerprint) {
                                        claude.useAccount(fingerprint);
                                    },
                                    [model] {
                                        if (model)
                                            model->accountsChanged();
                                    }});
    refreshProviders(false);
    followCardForUpdates(notchPanel().chrome().cardOpen());
}

// The status object and the chat reach back to this model only weakly, and
// every change of what the status shows re-synchronises it after a short
// quiet spell.
void AppModel::linkNotchModel() {
    QPointer<AppModel> model(this);
    m_notchModel.setApp(this, {[model] {
                                    if (model)
                                        Q_EMIT model->settingsRequested(std::nullopt);
                                },
                                [model] {
                                    if (model)
                                        model->m_usage->stop();
                                }});
    m_notchChat.setApp(this);
    syncNotchModel();
    QTimer* debounce = &m_notchSyncTimer;
    const auto announce = [debounce] { debounce->start(); };
    connect(this, &AppModel::providersChanged, debounce, announce);
    connect(this, &AppModel::providerRosterChanged, debounce, announce);
    connect(m_placement.get(), &NotchPlacementSettings::placementChanged, debounce, announce);
    connect(m_placement.get(), &NotchPlacementSettings::triggerChanged, debounce, announce);
    connect(this, &AppModel::preferencesReset, debounce, announce);
    connect(&m_notchChat, &NotchChat::busyChanged, debounce, announce);
    connect(&m_notchChat, &NotchChat::providerChanged, debounce, announce);
}

void AppModel::syncNotchModel() {
    m_notchModel.sync({m_providers, m_providerRoster.primary, m_placement->placement(), m_placement->trigger(),
                        m_notchChat.busy(), m_notchChat.provider().rawValue});
}

void AppModel::setProviderRoster(const ProviderRoster& roster) {
    if (roster == m_providerRoster)
        return;
    // Grok is read only while enabled, so the readings so far hold no card
    // for it.
    const bool grokAdded = roster.enabled.contains(ProviderKind::grok()) &&
                           !m_providerRoster.enabled.contains(ProviderKind::grok());
    m_providerRoster = roster;
    m_providerRoster.save(m_defaults);
    Q_EMIT providerRosterChanged();
    if (m_started)
        refreshProviders(!grokAdded);
}

void AppModel::refreshProviders(bool force) {
    if (force && !m_usage->readings().isEmpty())
        composeProviders();
    else
        m_usage->read();
}

// Until a round has read anything the board holds a placeholder card for
// each enabled provider.
void AppModel::composeProviders() {
    const QList<ProviderStatus> composed = ProviderBoard::compose(m_usage->readings(), m_providerRoster);
    if (composed == m_providers)
        return;
    m_providers = composed;
    for (const ProviderStatus& card : m_providers)
        qCDebug(logProviders, "card %s: %s · %s%s", qPrintable(card.id), qPrintable(card.headline),
                qPrintable(card.detail), card.stale ? " (stale)" : "");
    Q_EMIT providersChanged();
}

// The card reads usage at the open pace while it is open and at the resting
// pace while it is closed.
void AppModel::followCardForUpdates(bool open) {
    const double interval = open ? std::max(minimumOpenInterval, NotchSettings::openInterval.value(m_defaults))
                                 : std::max(minimumRestingInterval, NotchSettings::restingInterval.value(m_defaults));
    m_usage->begin(interval);
}

void AppModel::setClaudeTokenBudget(qint64 budget) {
    if (budget == m_claudeTokenBudget)
        return;
    m_claudeTokenBudget = budget;
    ProviderSettings::claudeTokenBudget.set(m_defaults, budget);
    Q_EMIT claudeTokenBudgetChanged();
    refreshProviders(false);
}

void AppModel::connectProvider(const ProviderKind& kind) {
    ProviderRoster roster = m_providerRoster;
    roster.set(kind, true);
    setProviderRoster(roster);
    syncChatProvider();
    if (!ProviderKind::builtIn().contains(kind))
        return;
    QPointer<AppModel> model(this);
    AgentAccounts& accounts = m_services.accounts();
    accounts.refresh([model, &accounts, kind] {
        if (!model)
            return;
        using State = AgentAccountState::Kind;
        const std::optional<AgentAccountState> state = accounts.state(kind);
        const bool needsSignIn = state && (state->kind == State::Missing || state->kind == State::SignedOut ||
                                           state->kind == State::NeedsPermission);
        if (needsSignIn)
            accounts.signIn(kind);
        else
            model->accountsChanged();
    });
}

void AppModel::disconnectProvider(const ProviderKind& kind) {
    ProviderRoster roster = m_providerRoster;
    roster.enabled.removeAll(kind);
    if (roster.primary == kind && !roster.enabled.isEmpty())
        roster.primary = roster.enabled.first();
    setProviderRoster(roster);
    syncChatProvider();
}

void AppModel::syncChatProvider() {
    const QList<NotchChatProvider> connected = NotchChatProvider::connected(m_providerRoster);
    if (connected.isEmpty())
        return;
    const std::optional<QString> stored = ChatSettings::provider.found(m_defaults);
    for (const NotchChatProvider& provider : connected) {
        if (stored == provider.rawValue)
            return;
    }
    ChatSettings::provider.set(m_defaults, connected.first().rawValue);
}

void AppModel::reloadCustomProviders() {
    ProviderRegistry::reload();
    m_services.providerIcons().reset();
    const QList<ProviderKind> known = ProviderKind::allCases();
    ProviderRoster roster = m_providerRoster;
    roster.enabled.removeIf([&known](const ProviderKind& kind) { return !known.contains(kind); });
    if (!roster.enabled.contains(roster.primary) && !roster.enabled.isEmpty())
        roster.primary = roster.enabled.first();
    setProviderRoster(roster);
    syncChatProvider();
    Q_EMIT customProvidersReloaded();
    refreshProviders(false);
}

void AppModel::accountsChanged() {
    // The account may have changed: the next attempt must not wait out the
    // previous account's clocks.
    m_services.claudeUsage().resetClocks();
    refreshProviders(false);
}

NotchPanelController& AppModel::notchPanel() {
    if (!m_notchPanel) {
        PlatformServices& platform = m_services.platform();
        const NotchPanelServices panelServices{m_defaults,
                                               m_services.displays(),
                                               m_services.clock(),
                                               m_services.frames(),
                                               m_services.pageEditing(),
                                               m_services.haptics(),
                                               *platform.globalInput,
                                               *platform.cursorControl,
                                               *platform.windowFocus,
                                               *platform.applicationWindows,
                                               *platform.dragPasteboard,
                                               *platform.panelWindowHints,
                                               *platform.processActivities,
                                               *platform.desktopMotion,
                                               m_services.pages(),
                                               m_services.arrangeDrag(),
                                               m_services.arrangeTargets(),
                                               m_services.dragOut()};
        m_notchPanel = std::make_unique<NotchPanelController>(m_placement->placement(), m_placement->screenId(),
                                                              m_placement->trigger(), panelServices);
        wireNotchPanel(*m_notchPanel);
    }
    return *m_notchPanel;
}

// The panel follows where the notch is to sit; a change made before the
// panel exists makes it.
void AppModel::followPlacement() {
    NotchPlacementSettings& placement = *m_placement;
    const auto move = [this, &placement] {
        notchPanel().placement().apply(placement.placement(), placement.screenId(), false);
    };
    connect(&placement, &NotchPlacementSettings::placementChanged, this, move);
    connect(&placement, &NotchPlacementSettings::screenIdChanged, this, move);
    // The geometry changes even though place and display stay.
    connect(&placement, &NotchPlacementSettings::presentationChanged, this,
            [this, &placement] { notchPanel().placement().apply(placement.placement(), placement.screenId(), true); });
    connect(&placement, &NotchPlacementSettings::triggerChanged, this,
            [this, &placement] { notchPanel().placement().setTrigger(placement.trigger()); });
}

// Settings stored elsewhere (the settings window, a reset, a script) take
// effect at once: a new token budget is read with, and a new side width
// measures the panel again.
void AppModel::followStoredSettings() {
    ProviderSettings::claudeTokenBudget.watch(m_defaults, this, [this] {
        setClaudeTokenBudget(ProviderSettings::claudeTokenBudget.value(m_defaults));
    });
    NotchSettings::sideWidth.watch(m_defaults, this, [this] {
        if (m_notchPanel)
            m_notchPanel->placement().refreshMetrics();
    });
}

// The panel reaches the page list, the alerts and (once it exists) the
// shelf only through these hooks.
void AppModel::wireNotchPanel(NotchPanelController& panel) {
    NotchPages& pages = m_services.pages();
    panel.keys().pageCount = [&pages] { return int(pages.pages().size()); };
    NotchFileDrags& drags = panel.fileDrags();
    drags.hasShelf = [&pages] { return pages.hasShelf(); };
    drags.shelfPageExtra = [&pages]() -> std::optional<qreal> {
        for (const NotchPage& page : pages.pages())
            if (page.widgets.contains(NotchWidget::Shelf))
                return pages.extra(page.id);
        return std::nullopt;
    };
    AlertCenter& alerts = m_services.alerts();
    drags.postAlert = [&alerts](const NotchAlert& alert) { alerts.post(alert); };
    ShelfWiring::wireDrops(drags, m_shelf);
    ShelfWiring::wireKeys(panel.keys(), m_shelf);
    NotchChrome& chrome = panel.chrome();
    const auto follow = [this, &panel] {
        if (m_started)
            followCardForUpdates(panel.chrome().cardOpen());
    };
    for (const auto signal : {&NotchCardState::hoveringChanged, &NotchCardState::typingChanged,
                              &NotchCardState::pinnedChanged, &NotchCardState::editingChanged,
                              &NotchCardState::presentingChanged})
        connect(&chrome.card(), signal, this, follow);
    connect(&chrome.drag(), &NotchDragState::droppingChanged, this, follow);
}

void AppModel::showNotchPanel() {
    if (m_makePanelWindow)
        notchPanel().show(m_makePanelWindow);
}

void AppModel::resetPreferences() {
    NotchPages& pages = m_services.pages();
    Prefs::reset(m_defaults, [&pages] { pages.replace(NotchPages::standard(pages.offers())); });
    m_placement->reset();
    setHotKey(std::nullopt);
    applyHiddenFromCapture();
    notchPanel().placement().refreshMetrics();
    m_shelf.applyCapacity();
    m_clipboard.applyLimit();
    // The reset switched the copied-image setting back to its default.
    m_shelf.watchCopiedImages(ShelfSettings::copiedImages.value(m_defaults));
    Q_EMIT preferencesReset();
}

void AppModel::applyHiddenFromCapture() {
    if (m_notchPanel && m_notchPanel->panel())
        m_notchPanel->panel()->setHiddenFromCapture(NotchSettings::hideFromCapture.value(m_defaults));
}

void AppModel::makeWayForWindow() {
    if (!m_notchPanel)
        return;
    m_notchPanel->focus().forget();
    m_notchPanel->setPinned(false, false);
}

void AppModel::registerHotKey() {
    GlobalHotKey& hotKey = *m_services.platform().globalHotKey;
    if (!m_hotKey) {
        hotKey.unregister();
        return;
    }
    const auto result = hotKey.registerCombo(*m_hotKey);
    if (result != GlobalHotKey::Registration::Registered)
        qCWarning(logCore) << "the global hot key" << m_hotKey->display() << "could not be registered";
}

void AppModel::setHotKey(const std::optional<HotKeyCombo>& combo) {
    m_hotKey = combo;
    Q_EMIT hotKeyChanged();
    HotKeyCombo::save(m_defaults, combo);
    registerHotKey();
}

bool AppModel::launchesAtLogin() const { return m_services.platform().loginItem->isEnabled(); }

void AppModel::setLaunchesAtLogin(bool enabled) {
    m_services.platform().loginItem->setEnabled(enabled);
    Q_EMIT launchesAtLoginChanged();
}

}  // namespace kelto
