#include "app/AppModel.h"

#include "app/AgentTaskPresenter.h"
#include "app/DeveloperSwitches.h"

#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/Log.h"
#include "model/alerts/AlertCenter.h"
#include "model/alerts/NotificationMirror.h"
#include "model/batteries/BatteryStore.h"
#include "model/chat/NotchChat.h"
#include "model/chat/NotchChatProvider.h"
#include "model/chat/NotchModel.h"
#include "model/clipboard/FrontApplicationReader.h"
#include "model/clipboard/NotchClipboard.h"
#include "model/controls/AudioOutputWatcher.h"
#include "model/controls/MediaKeyHUD.h"
#include "model/controls/SystemEventWatcher.h"
#include "model/pages/MacReadings.h"
#include "model/pages/NotchAppearance.h"
#include "model/pages/NotchPages.h"
#include "model/pages/NotchSlot.h"
#include "model/pages/NotchSlotPlace.h"
#include "model/pages/OpenComplicationLayout.h"
#include "model/providers/AgentAccounts.h"
#include "model/providers/ProviderBoard.h"
#include "model/providers/ProviderRegistry.h"
#include "model/pages/PageEditing.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchFileDrags.h"
#include "model/panel/NotchKeys.h"
#include "model/panel/NotchPanelController.h"
#include "model/sessions/AgentSessions.h"
#include "model/sessions/SessionWatchPolicy.h"
#include "model/shelf/NotchShelf.h"
#include "model/shell/Prefs.h"
#include "model/usage/ClaudeUsageAPI.h"
#include "model/usage/ProviderUsageReader.h"
#include "model/widgetdata/NotchCalendar.h"
#include "model/widgetdata/NotchReminders.h"
#include "platform/AppDirectory.h"
#include "platform/AudioOutputs.h"
#include "platform/CapsLock.h"
#include "platform/EventStore.h"
#include "platform/GlobalHotKey.h"
#include "platform/LoginItem.h"
#include "platform/NotificationMonitor.h"
#include "platform/Platform.h"
#include "platform/PowerSources.h"
#include "platform/WindowFocus.h"
#include "ui/onboarding/OnboardingWindow.h"
#include "ui/panel/NotchEventFilter.h"
#include "ui/panel/NotchPanelWindow.h"
#include "ui/settings/SettingsWindow.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>
#include <set>
#include <utility>

namespace kelto {

KELTO_LOG_CATEGORY(logProviders, "providers")

namespace {
const QString lastPageKey = QStringLiteral("settingsLastPage");
const QString placementKey = QStringLiteral("notchPlacement");
const QString screenIdKey = QStringLiteral("notchScreenID");
const QString triggerSpanKey = QStringLiteral("notchTriggerSpan");
const QString triggerDepthKey = QStringLiteral("notchTriggerDepth");
const QString tokenBudgetKey = QStringLiteral("claudeTokenBudget");
const QString copiedImagesKey = QStringLiteral("notchShelfCopiedImages");

// The card reads usage more often while it is open; the stored intervals
// cannot make it read more often than this.
constexpr double minimumOpenInterval = 10;
constexpr double minimumRestingInterval = 30;
// A loop started soon after a reading still waits this long before its first.
constexpr double loopStartDelay = 0.6;

// A stored number, or 1.0 when none (or something else) is stored.
double storedFraction(const Defaults& defaults, const QString& key) {
    const QVariant value = defaults.value(key);
    const bool isNumber = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong;
    return isNumber ? value.toDouble() : 1.0;
}

// A display id is a non-zero 32-bit number; anything else means none.
std::optional<quint32> storedScreenId(const Defaults& defaults) {
    const qint64 id = defaults.integer(screenIdKey);
    if (id < 1 || id > qint64(std::numeric_limits<quint32>::max()))
        return std::nullopt;
    return quint32(id);
}

void bringForward(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}
}  // namespace

AppModel::AppModel(Defaults& defaults, std::optional<QString> settingsPageOverride, QObject* parent)
    : QObject(parent),
      m_defaults(defaults),
      m_notchPlacement(fromRaw<NotchPlacement>(defaults.string(placementKey).value_or(QString()))
                           .value_or(NotchPlacement::Center)),
      m_notchPresentation(currentNotchPresentation(defaults)),
      m_notchScreenId(storedScreenId(defaults)),
      m_notchTriggerSpan(storedFraction(defaults, triggerSpanKey)),
      m_notchTriggerDepth(storedFraction(defaults, triggerDepthKey)),
      m_settingsPage(initialSettingsPage(defaults, settingsPageOverride)),
      m_hotKey(HotKeyCombo::load(defaults)),
      m_providerRoster(ProviderRoster::load(defaults)),
      m_claudeTokenBudget(defaults.integer(tokenBudgetKey)),
      m_usageRound([this](qint64 budget, std::function<void(const QList<ProviderStatus>&)> done) {
          ProviderUsageReader::read(budget, this, std::move(done));
      }),
      m_shelf(std::make_unique<NotchShelf>(NotchShelf::standardFolder(), defaults, Clock::system())),
      m_clipboard(std::make_unique<NotchClipboard>(NotchClipboard::defaultStorePath(), defaults, Clock::system())),
      m_notchModel(std::make_unique<NotchModel>()),
      m_notchChat(std::make_unique<NotchChat>(defaults)) {
    m_providerTimer.setSingleShot(true);
    connect(&m_providerTimer, &QTimer::timeout, this, &AppModel::runProviderLoop);
    // Copied images land on the shelf only while a page shows it.
    m_shelf->setShelfShown([] { return NotchPages::shared().hasShelf(); });
    // The history leaves alone what is copied in a password manager, which
    // it knows by the application in front.
    if (Platform::has<WindowFocus>()) {
        auto front = std::make_shared<FrontApplicationReader>(Platform::get<WindowFocus>());
        m_clipboard->watch().setFrontApplicationSource([front] { return front->read(); });
    }
    if (Platform::has<AppDirectory>())
        m_clipboard->watch().setApplicationDirectory(&Platform::get<AppDirectory>());
    m_notchSyncTimer.setSingleShot(true);
    m_notchSyncTimer.setInterval(10);
    connect(&m_notchSyncTimer, &QTimer::timeout, this, &AppModel::syncNotchModel);
}

AppModel::~AppModel() = default;

AppModel& AppModel::shared() {
    static AppModel* model = [] {
        const std::optional<QString> override = qEnvironmentVariableIsSet("KELTO_SETTINGS_PAGE")
            ? std::optional<QString>(qEnvironmentVariable("KELTO_SETTINGS_PAGE"))
            : std::nullopt;
        // Lives for the whole process, like the windows it owns.
        return new AppModel(Defaults::shared(), override);
    }();
    return *model;
}

SettingsPage AppModel::initialSettingsPage(const Defaults& defaults, const std::optional<QString>& override) {
    if (override) {
        if (const auto page = fromRaw<SettingsPage>(*override))
            return *page;
    }
    if (const auto stored = defaults.string(lastPageKey)) {
        if (const auto page = fromRaw<SettingsPage>(*stored))
            return *page;
    }
    return SettingsPage::Accounts;
}

void AppModel::start() {
    if (m_started)
        return;
    m_started = true;
    // User-defined providers are loaded before anything reads the kinds.
    ProviderRegistry::reload();
    if (m_defaults.boolean(QStringLiteral("notchMediaKeyHUD")))
        MediaKeyHUD::shared().start();
    else
        MediaKeyHUD::shared().stop();
    OpenComplicationLayout::migrate(m_defaults);
    Prefs::migrateCopiedImagesOffShelf(m_defaults);
    AgentTaskPresenter::startTracker(*this);
    startSystemWatches();
    m_shelf->watchCopiedImages(m_defaults.boolean(copiedImagesKey));
    linkNotchModel();
    showNotchPanel();
    bindHotKey();
    SessionWatchPolicy::update(m_defaults, AgentSessions::shared());
    startProviderReadings();
    warmSideSlotReadings();
    DeveloperSwitches::start(*this);
}

// Each watch runs on a platform service; a session without one (or a test
// that installed none) simply has no such watch.
void AppModel::startSystemWatches() {
    if (Platform::has<NotificationMonitor>())
        NotificationMirror::shared().apply();
    if (m_defaults.boolean(QStringLiteral("notchAudioOutputHUD")) && Platform::has<AudioOutputs>())
        AudioOutputWatcher::shared().start();
    if (Platform::has<PowerSources>() && Platform::has<CapsLock>())
        SystemEventWatcher::shared().apply();
    if (Platform::has<PowerSources>())
        BatteryStore::shared().watch(NotchPages::shared());
}

// The side places that show the keyboard language, the next event or the
// reminders read them a second after start, so that the first look at them
// finds them filled without holding up the start itself.
void AppModel::warmSideSlotReadings() {
    std::set<NotchSlot> shown;
    for (const NotchSlotPlace place : allCases<NotchSlotPlace>()) {
        const std::optional<QString> raw = m_defaults.string(QStringLiteral("notchSlot.") + toRaw(place));
        if (const std::optional<NotchSlot> slot = raw ? fromRaw<NotchSlot>(*raw) : std::nullopt)
            shown.insert(*slot);
    }
    if (!shown.contains(NotchSlot::InputSource) && !shown.contains(NotchSlot::NextEvent) &&
        !shown.contains(NotchSlot::Reminders))
        return;
    QTimer::singleShot(1000, this, [shown] {
        // The first reading learns the languages of the installed layouts.
        if (shown.contains(NotchSlot::InputSource))
            MacReadings::inputLanguage();
        if (!Platform::has<EventStore>())
            return;
        if (shown.contains(NotchSlot::NextEvent))
            NotchCalendar::shared().reload();
        if (shown.contains(NotchSlot::Reminders))
            NotchReminders::shared().reload();
    });
}

void AppModel::bindHotKey() {
    if (Platform::has<GlobalHotKey>()) {
        QPointer<AppModel> model(this);
        Platform::get<GlobalHotKey>().setOnPress([model] {
            if (model)
                model->notchPanel().togglePinned();
        });
    }
    registerHotKey();
}

void AppModel::startProviderReadings() {
    QPointer<AppModel> model(this);
    AgentAccounts::shared().setHooks(
        {[](const std::optional<QString>& fingerprint) { ClaudeUsageAPI::shared().useAccount(fingerprint); },
         [model] {
             if (model)
                 model->accountsChanged();
         }});
    refreshProviders(false);
    followCardForUpdates(notchPanel().isHovered());
}

// The status object and the chat reach back to this model only weakly, and
// every change of what the status shows re-synchronises it after a short
// quiet spell.
void AppModel::linkNotchModel() {
    QPointer<AppModel> model(this);
    m_notchModel->setApp(this, {[model] {
                                    if (model)
                                        model->showSettings(std::nullopt);
                                },
                                [model] {
                                    if (model)
                                        model->stopProviderUpdates();
                                }});
    m_notchChat->setApp(this);
    syncNotchModel();
    QTimer* debounce = &m_notchSyncTimer;
    const auto announce = [debounce] { debounce->start(); };
    connect(this, &AppModel::providersChanged, debounce, announce);
    connect(this, &AppModel::providerRosterChanged, debounce, announce);
    connect(this, &AppModel::notchPlacementChanged, debounce, announce);
    connect(this, &AppModel::notchTriggerChanged, debounce, announce);
    connect(this, &AppModel::preferencesReset, debounce, announce);
    connect(m_notchChat.get(), &NotchChat::busyChanged, debounce, announce);
    connect(m_notchChat.get(), &NotchChat::providerChanged, debounce, announce);
}

void AppModel::syncNotchModel() {
    m_notchModel->sync({m_providers, m_providerRoster.primary, m_notchPlacement, notchTrigger(),
                        m_notchChat->busy(), m_notchChat->provider().rawValue});
}

void AppModel::setProviderRoster(const ProviderRoster& roster) {
    if (roster == m_providerRoster)
        return;
    m_providerRoster = roster;
    m_providerRoster.save(m_defaults);
    Q_EMIT providerRosterChanged();
    if (m_started)
        refreshProviders(true);
}

void AppModel::refreshProviders(bool force) {
    if (force && !m_providerReadings.isEmpty())
        composeProviders();
    else
        readProviders({});
}

// Rounds never overlap: a reading asked for while one runs is made once
// right after it, so every answer lands in the order it was asked for and a
// change made meanwhile (a budget, an account) is read with for sure.
void AppModel::readProviders(std::function<void()> then) {
    if (then)
        m_providerWaiters.append(std::move(then));
    if (m_providerRoundRunning) {
        m_providerReadAgain = true;
        return;
    }
    startProviderRound();
}

void AppModel::startProviderRound() {
    m_providerRoundRunning = true;
    m_providerReadAgain = false;
    QPointer<AppModel> model(this);
    m_usageRound(m_claudeTokenBudget,
                 [model, waiters = std::exchange(m_providerWaiters, {})](const QList<ProviderStatus>& found) {
                     if (!model)
                         return;
                     model->m_providerRoundRunning = false;
                     model->m_providerReadings = found;
                     model->m_providerReadAt = QDateTime::currentDateTimeUtc();
                     model->composeProviders();
                     for (const std::function<void()>& waiter : waiters)
                         waiter();
                     if (model && model->m_providerReadAgain && !model->m_providerRoundRunning)
                         model->startProviderRound();
                 });
}

// Until a round has read anything the board holds a placeholder card for
// each enabled provider.
void AppModel::composeProviders() {
    const QList<ProviderStatus> composed = ProviderBoard::compose(m_providerReadings, m_providerRoster);
    if (composed == m_providers)
        return;
    m_providers = composed;
    for (const ProviderStatus& card : m_providers)
        qCDebug(logProviders, "card %s: %s · %s%s", qPrintable(card.id), qPrintable(card.headline),
                qPrintable(card.detail), card.stale ? " (stale)" : "");
    Q_EMIT providersChanged();
}

void AppModel::beginProviderUpdates(double interval) {
    if (m_providerLoopRunning && interval == m_providerInterval)
        return;
    stopProviderUpdates();
    m_providerInterval = interval;
    m_providerLoopRunning = true;
    double delay = 0;
    if (m_providerReadAt.isValid()) {
        const double since = double(m_providerReadAt.msecsTo(QDateTime::currentDateTimeUtc())) / 1000;
        delay = std::max(loopStartDelay, interval - since);
    }
    m_providerTimer.start(int(std::ceil(delay * 1000)));
}

void AppModel::stopProviderUpdates() {
    m_providerTimer.stop();
    m_providerLoopRunning = false;
    m_providerInterval = 0;
    // A reading still under way must not re-arm a stopped or replaced loop.
    ++m_providerLoopGeneration;
}

void AppModel::runProviderLoop() {
    const quint64 loop = m_providerLoopGeneration;
    readProviders([this, loop] {
        if (loop == m_providerLoopGeneration && m_providerLoopRunning)
            m_providerTimer.start(int(std::ceil(m_providerInterval * 1000)));
    });
}

// The card reads usage at the open pace while it is open and at the resting
// pace while it is closed.
void AppModel::followCardForUpdates(bool open) {
    const double interval = open ? std::max(minimumOpenInterval, m_defaults.number(QStringLiteral("notchOpenInterval")))
                                 : std::max(minimumRestingInterval,
                                            m_defaults.number(QStringLiteral("notchRestingInterval")));
    beginProviderUpdates(interval);
}

void AppModel::setClaudeTokenBudget(qint64 budget) {
    if (budget == m_claudeTokenBudget)
        return;
    m_claudeTokenBudget = budget;
    m_defaults.set(tokenBudgetKey, budget);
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
    AgentAccounts::shared().refresh([model, kind] {
        if (!model)
            return;
        AgentAccounts& accounts = AgentAccounts::shared();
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
    const std::optional<QString> stored = m_defaults.string(QStringLiteral("notchChatProvider"));
    for (const NotchChatProvider& provider : connected) {
        if (stored == provider.rawValue)
            return;
    }
    m_defaults.set(QStringLiteral("notchChatProvider"), connected.first().rawValue);
}

void AppModel::reloadCustomProviders() {
    ProviderRegistry::reload();
    ProviderKind::resetIconCaches();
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
    ClaudeUsageAPI::shared().resetClocks();
    refreshProviders(false);
}

NotchPanelController& AppModel::notchPanel() {
    if (!m_notchPanel) {
        m_displays = std::make_unique<NotchDisplays>();
        m_notchPanel = std::make_unique<NotchPanelController>(m_notchPlacement, m_notchScreenId, notchTrigger(),
                                                              m_defaults, *m_displays, Clock::system(),
                                                              PageEditing::shared());
        wireNotchPanel(*m_notchPanel);
    }
    return *m_notchPanel;
}

// The panel reaches the page list, the alerts and (once it exists) the
// shelf only through these hooks.
void AppModel::wireNotchPanel(NotchPanelController& panel) {
    NotchPages& pages = NotchPages::shared();
    panel.keys().pageCount = [&pages] { return int(pages.pages().size()); };
    NotchFileDrags& drags = panel.fileDrags();
    drags.hasShelf = [&pages] { return pages.hasShelf(); };
    drags.shelfPageExtra = [&pages]() -> std::optional<qreal> {
        for (const NotchPage& page : pages.pages())
            if (page.widgets.contains(NotchWidget::Shelf))
                return pages.extra(page.id);
        return std::nullopt;
    };
    drags.postAlert = [](const NotchAlert& alert) { AlertCenter::shared().post(alert); };
    NotchChrome& chrome = panel.chrome();
    const auto follow = [this, &panel] {
        if (m_started)
            followCardForUpdates(panel.isHovered());
    };
    for (const auto signal : {&NotchChrome::hoveringChanged, &NotchChrome::droppingChanged,
                              &NotchChrome::typingChanged, &NotchChrome::pinnedChanged, &NotchChrome::editingChanged,
                              &NotchChrome::presentingChanged})
        connect(&chrome, signal, this, follow);
}

void AppModel::showNotchPanel() {
    NotchPanelController& panel = notchPanel();
    panel.show([this](NotchPanelController& controller) {
        auto window = std::make_unique<NotchPanelWindow>(controller, NotchPages::shared());
        m_panelEvents = std::make_unique<NotchEventFilter>(controller, *window);
        QCoreApplication::instance()->installEventFilter(m_panelEvents.get());
        return window;
    });
}

void AppModel::resetPreferences() {
    Prefs::reset(m_defaults, [] { NotchPages::shared().replace(NotchPages::standard()); });
    setNotchPresentation(NotchPresentation::Automatic);
    setNotchPlacement(NotchPlacement::Center);
    setNotchScreenId(std::nullopt);
    setNotchTriggerSpan(1.0);
    setNotchTriggerDepth(1.0);
    setHotKey(std::nullopt);
    applyHiddenFromCapture();
    notchPanel().refreshMetrics();
    applyNotchAppearance(m_defaults);
    m_shelf->applyCapacity();
    m_clipboard->applyLimit();
    // The reset switched the copied-image setting back to its default.
    m_shelf->watchCopiedImages(m_defaults.boolean(copiedImagesKey));
    Q_EMIT preferencesReset();
}

void AppModel::applyHiddenFromCapture() {
    if (m_notchPanel && m_notchPanel->panel())
        m_notchPanel->panel()->setHiddenFromCapture(m_defaults.boolean(QStringLiteral("notchHideFromCapture")));
}

// Windows of the program opened on purpose keep the keyboard: the panel must
// not hand it back elsewhere when its card closes.
void AppModel::forgetPanelFocus() {
    if (m_notchPanel)
        m_notchPanel->forgetFocusReturn();
}

void AppModel::registerHotKey() {
    if (!Platform::has<GlobalHotKey>())
        return;
    GlobalHotKey& hotKey = Platform::get<GlobalHotKey>();
    if (!m_hotKey) {
        hotKey.unregister();
        return;
    }
    const auto result = hotKey.registerCombo(*m_hotKey);
    if (result != GlobalHotKey::Registration::Registered)
        qCWarning(logCore) << "the global hot key" << m_hotKey->display() << "could not be registered";
}

void AppModel::setNotchPlacement(NotchPlacement placement) {
    m_notchPlacement = placement;
    Q_EMIT notchPlacementChanged();
    m_defaults.set(placementKey, toRaw(placement));
    notchPanel().apply(m_notchPlacement, m_notchScreenId, false);
}

void AppModel::setNotchPresentation(NotchPresentation presentation) {
    m_notchPresentation = presentation;
    Q_EMIT notchPresentationChanged();
    m_defaults.set(QStringLiteral("notchPresentation"), toRaw(presentation));
    // The geometry changes even though place and display stay.
    notchPanel().apply(m_notchPlacement, m_notchScreenId, true);
}

void AppModel::setNotchScreenId(std::optional<quint32> id) {
    m_notchScreenId = id;
    Q_EMIT notchScreenIdChanged();
    m_defaults.set(screenIdKey, qint64(id.value_or(0)));
    notchPanel().apply(m_notchPlacement, m_notchScreenId, false);
}

void AppModel::setNotchTriggerSpan(double span) {
    m_notchTriggerSpan = span;
    Q_EMIT notchTriggerChanged();
    m_defaults.set(triggerSpanKey, span);
    notchPanel().setTrigger(notchTrigger());
}

void AppModel::setNotchTriggerDepth(double depth) {
    m_notchTriggerDepth = depth;
    Q_EMIT notchTriggerChanged();
    m_defaults.set(triggerDepthKey, depth);
    notchPanel().setTrigger(notchTrigger());
}

void AppModel::setSettingsPage(std::optional<SettingsPage> page) {
    m_settingsPage = page;
    Q_EMIT settingsPageChanged();
    if (!page)
        return;
    m_defaults.set(lastPageKey, toRaw(*page));
    if (m_settingsWindow)
        m_settingsWindow->showPage(*page);
}

void AppModel::setHotKey(const std::optional<HotKeyCombo>& combo) {
    m_hotKey = combo;
    Q_EMIT hotKeyChanged();
    HotKeyCombo::save(m_defaults, combo);
    registerHotKey();
}

bool AppModel::launchesAtLogin() const {
    return Platform::has<LoginItem>() && Platform::get<LoginItem>().isEnabled();
}

void AppModel::setLaunchesAtLogin(bool enabled) {
    if (Platform::has<LoginItem>())
        Platform::get<LoginItem>().setEnabled(enabled);
    Q_EMIT launchesAtLoginChanged();
}

void AppModel::showSettings(std::optional<SettingsPage> page) {
    forgetPanelFocus();
    if (page)
        setSettingsPage(page);
    if (!m_settingsWindow) {
        m_settingsWindow = std::make_unique<SettingsWindow>();
        m_settingsWindow->showPage(m_settingsPage.value_or(SettingsPage::Accounts));
        connect(m_settingsWindow.get(), &SettingsWindow::pageChosen, this,
                [this](SettingsPage chosen) { setSettingsPage(chosen); });
    }
    bringForward(*m_settingsWindow);
}

void AppModel::showOnboarding() {
    forgetPanelFocus();
    if (!m_onboardingWindow) {
        m_onboardingWindow = std::make_unique<OnboardingWindow>();
        connect(m_onboardingWindow.get(), &OnboardingWindow::finished, this, [this] {
            finishOnboarding();
            notchPanel().setPinned(true, true);
        });
        connect(m_onboardingWindow.get(), &OnboardingWindow::postponed, this, [this] { finishOnboarding(); });
        connect(m_onboardingWindow.get(), &OnboardingWindow::closing, this, [this] { start(); });
    }
    bringForward(*m_onboardingWindow);
}

// Finishing and putting off both mean the onboarding is no longer due at
// launch; closing the window alone leaves it due.
void AppModel::finishOnboarding() {
    m_defaults.set(QStringLiteral("keltoOnboardingDone"), true);
    start();
}

void AppModel::reopen() {
    if (m_onboardingWindow && m_onboardingWindow->isVisible()) {
        forgetPanelFocus();
        bringForward(*m_onboardingWindow);
        return;
    }
    showSettings(std::nullopt);
}

}  // namespace kelto
