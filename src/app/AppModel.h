#pragma once

#include "model/panel/NotchPlacement.h"
#include "model/providers/ProviderRoster.h"
#include "model/usage/ProviderStatus.h"
#include "model/panel/NotchPresentation.h"
#include "model/panel/NotchTrigger.h"
#include "model/settings/SettingsPage.h"
#include "model/shell/HotKeyCombo.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace kelto {

class Defaults;
class NotchChat;
class NotchClipboard;
class NotchDisplays;
class NotchModel;
class NotchShelf;
class NotchEventFilter;
class NotchPanelController;
class OnboardingWindow;
class SettingsWindow;

// The program's central store: it owns the long-lived windows, publishes the
// settings that several parts follow, and starts the long-lived services
// once, in a fixed order.
class AppModel : public QObject {
    Q_OBJECT

public:
    // `settingsPageOverride`: the value of KELTO_SETTINGS_PAGE, if set.
    AppModel(Defaults& defaults, std::optional<QString> settingsPageOverride, QObject* parent = nullptr);
    ~AppModel() override;

    static AppModel& shared();

    // Starts the long-lived services; later calls do nothing.
    void start();
    bool started() const { return m_started; }

    // Opens or raises the settings window, at `page` when one is given.
    void showSettings(std::optional<SettingsPage> page);
    // Opens or raises the onboarding window at its first step.
    void showOnboarding();
    // Raises a visible onboarding window, otherwise opens the settings.
    void reopen();

    // Where the notch sits, how it is presented, on which display (none:
    // automatic) and the hover zone's fractions as stored. Each set writes
    // its key back, also when the value is unchanged.
    NotchPlacement notchPlacement() const { return m_notchPlacement; }
    void setNotchPlacement(NotchPlacement placement);
    NotchPresentation notchPresentation() const { return m_notchPresentation; }
    void setNotchPresentation(NotchPresentation presentation);
    std::optional<quint32> notchScreenId() const { return m_notchScreenId; }
    void setNotchScreenId(std::optional<quint32> id);
    double notchTriggerSpan() const { return m_notchTriggerSpan; }
    void setNotchTriggerSpan(double span);
    double notchTriggerDepth() const { return m_notchTriggerDepth; }
    void setNotchTriggerDepth(double depth);
    // The hover zone with both fractions clamped into 0.3 … 1.0.
    NotchTrigger notchTrigger() const { return NotchTrigger::clamped(m_notchTriggerSpan, m_notchTriggerDepth); }

    std::optional<SettingsPage> settingsPage() const { return m_settingsPage; }
    // Setting a page also stores it under "settingsLastPage".
    void setSettingsPage(std::optional<SettingsPage> page);

    std::optional<HotKeyCombo> hotKey() const { return m_hotKey; }
    // Stores the combination and registers it as the global hot key.
    void setHotKey(const std::optional<HotKeyCombo>& combo);

    // Whether the program starts at login; setting it registers or
    // unregisters it (a failure is dropped: the status is read again).
    bool launchesAtLogin() const;
    void setLaunchesAtLogin(bool enabled);

    // The one panel controller, made on first use with the stored place,
    // display and hover zone.
    NotchPanelController& notchPanel();
    bool hasNotchPanel() const { return m_notchPanel != nullptr; }
    // Which providers the notch shows and which is first. Setting it stores
    // it and recomposes the board, unless it is the same roster.
    const ProviderRoster& providerRoster() const { return m_providerRoster; }
    void setProviderRoster(const ProviderRoster& roster);
    // What the notch draws, one card per enabled provider, primary first.
    const QList<ProviderStatus>& providers() const { return m_providers; }
    // With `force` and earlier readings: recomposes the board from them.
    // Otherwise reads every provider's usage anew and then recomposes. One
    // reading runs at a time; one asked for meanwhile follows it.
    void refreshProviders(bool force);
    // When the last reading finished; invalid before the first.
    QDateTime providerReadAt() const { return m_providerReadAt; }

    // Reads usage every `interval` seconds, starting once the rest of the
    // interval since the last reading has passed (at least 0.6 s after a
    // reading, at once before the first). The same interval again keeps the
    // running loop.
    void beginProviderUpdates(double interval);
    void stopProviderUpdates();
    double providerInterval() const { return m_providerInterval; }

    // The token budget of Claude's local estimate (0: none). A new value is
    // stored and read with at once; the same value again changes nothing.
    qint64 claudeTokenBudget() const { return m_claudeTokenBudget; }
    void setClaudeTokenBudget(qint64 budget);

    // How a usage round is read; tests put in their own.
    using UsageRound = std::function<void(qint64 budget, std::function<void(const QList<ProviderStatus>&)> done)>;
    void setUsageRound(UsageRound round) { m_usageRound = std::move(round); }
    // Enables a provider; a built-in agent's account is checked, and one
    // that is missing or signed out starts its sign-in instead.
    void connectProvider(const ProviderKind& kind);
    void disconnectProvider(const ProviderKind& kind);
    // Keeps the chat's provider under "notchChatProvider" one that is
    // switched on: when it is not, the first one that is takes its place
    // (nothing changes while none is switched on).
    void syncChatProvider();
    // Reads the user-defined providers again and drops vanished ones from
    // the roster.
    void reloadCustomProviders();
    // An agent's account changed: the usage is read anew.
    void accountsChanged();

    // Resets the resettable settings (and the pages, shortly after) and puts
    // the model's own settings back to their defaults, re-applying each.
    void resetPreferences();

    // Lets the panel window appear in screen captures or not, as
    // "notchHideFromCapture" says; nothing before the window exists.
    void applyHiddenFromCapture();

    // The view-facing status, kept in step with this model once it started:
    // a burst of changes costs one synchronisation 10 ms after the last.
    NotchModel& notchModel() { return *m_notchModel; }
    NotchChat& notchChat() { return *m_notchChat; }
    NotchShelf& shelf() { return *m_shelf; }
    NotchClipboard& clipboard() { return *m_clipboard; }

    SettingsWindow* settingsWindow() const { return m_settingsWindow.get(); }
    OnboardingWindow* onboardingWindow() const { return m_onboardingWindow.get(); }

Q_SIGNALS:
    void settingsPageChanged();
    void notchPlacementChanged();
    void notchPresentationChanged();
    void notchScreenIdChanged();
    void notchTriggerChanged();
    void hotKeyChanged();
    void launchesAtLoginChanged();
    // Views re-read what lives only in the settings store.
    void preferencesReset();
    void providerRosterChanged();
    void providersChanged();
    void claudeTokenBudgetChanged();
    // Provider names or icons may have changed.
    void customProvidersReloaded();

private:
    static SettingsPage initialSettingsPage(const Defaults& defaults, const std::optional<QString>& override);
    void registerHotKey();
    void bindHotKey();
    void startProviderReadings();
    void finishOnboarding();
    void showNotchPanel();
    void wireNotchPanel(NotchPanelController& panel);
    void forgetPanelFocus();
    void readProviders(std::function<void()> then);
    void startProviderRound();
    void composeProviders();
    void followCardForUpdates(bool open);
    void runProviderLoop();
    void linkNotchModel();
    void syncNotchModel();
    void startSystemWatches();
    void warmSideSlotReadings();

    Defaults& m_defaults;
    bool m_started = false;
    NotchPlacement m_notchPlacement = NotchPlacement::Center;
    NotchPresentation m_notchPresentation = NotchPresentation::Automatic;
    std::optional<quint32> m_notchScreenId;
    double m_notchTriggerSpan = 1.0;
    double m_notchTriggerDepth = 1.0;
    std::optional<SettingsPage> m_settingsPage;
    std::optional<HotKeyCombo> m_hotKey;
    ProviderRoster m_providerRoster;
    QList<ProviderStatus> m_providerReadings;
    QList<ProviderStatus> m_providers;
    QDateTime m_providerReadAt;
    bool m_providerRoundRunning = false;
    bool m_providerReadAgain = false;
    QList<std::function<void()>> m_providerWaiters;
    double m_providerInterval = 0;
    bool m_providerLoopRunning = false;
    quint64 m_providerLoopGeneration = 0;
    QTimer m_providerTimer;
    qint64 m_claudeTokenBudget = 0;
    UsageRound m_usageRound;
    std::unique_ptr<NotchShelf> m_shelf;
    std::unique_ptr<NotchClipboard> m_clipboard;
    std::unique_ptr<NotchModel> m_notchModel;
    std::unique_ptr<NotchChat> m_notchChat;
    QTimer m_notchSyncTimer;
    std::unique_ptr<NotchDisplays> m_displays;
    std::unique_ptr<NotchPanelController> m_notchPanel;
    std::unique_ptr<NotchEventFilter> m_panelEvents;
    std::unique_ptr<SettingsWindow> m_settingsWindow;
    std::unique_ptr<OnboardingWindow> m_onboardingWindow;
};

}  // namespace kelto
