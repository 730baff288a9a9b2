#pragma once

#include "model/panel/NotchPanelController.h"
#include "model/providers/ProviderControl.h"
#include "model/providers/ProviderRoster.h"
#include "model/settings/SettingsPage.h"
#include "model/usage/ProviderStatus.h"
#include "platform/HotKeyCombo.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace kelto {

class AppServices;
class FrontApplicationReader;
class Defaults;
class NotchChat;
class NotchClipboard;
class NotchModel;
class NotchPlacementSettings;
class NotchShelf;
class SyntheticInput;
class UsageRefresh;
class WidgetSheetDrawing;

// The program's central store: it wires the long-lived services together
// (the shelf, the clipboard history, the view-facing status and the chat,
// which the services own), owns the notch panel and the provider state, and
// starts everything once, in a fixed order. Main thread only.
class AppModel : public ProviderControl {
    Q_OBJECT

public:
    // How a usage round is read: every provider's cards for a Claude token
    // budget, handed to `done` on the main thread. Tests put in their own.
    using UsageRound = std::function<void(qint64 budget, std::function<void(const QList<ProviderStatus>&)> done)>;

    // `services` owns this model and outlives it.
    explicit AppModel(AppServices& services, QObject* parent = nullptr);
    ~AppModel() override;

    // Starts the long-lived services; later calls do nothing. The view layer
    // sets the panel window's factory first.
    void start();
    bool started() const { return m_started; }

    // Makes the panel's window; without one the panel has no window.
    void setPanelWindowFactory(NotchPanelController::WindowFactory factory) {
        m_makePanelWindow = std::move(factory);
    }

    // Draws a settings page for the developer's snapshots; the view layer
    // sets it. Without one no settings images are made.
    void setSettingsImageMaker(std::function<QImage(SettingsPage)> maker) { m_settingsImage = std::move(maker); }
    const std::function<QImage(SettingsPage)>& settingsImageMaker() const { return m_settingsImage; }

    // Draws the widgets for the developer's widget sheet; the view layer
    // sets it. Without one no widget sheet is made.
    using WidgetSheetDrawingMaker = std::function<std::unique_ptr<WidgetSheetDrawing>()>;
    void setWidgetSheetDrawingMaker(WidgetSheetDrawingMaker maker) { m_widgetSheetDrawing = std::move(maker); }
    const WidgetSheetDrawingMaker& widgetSheetDrawingMaker() const { return m_widgetSheetDrawing; }

    // Makes the mouse and keyboard of developer scripts; the windowed
    // program sets it. Without one a script's events cannot be made.
    using SyntheticInputMaker = std::function<std::unique_ptr<SyntheticInput>()>;
    void setSyntheticInputMaker(SyntheticInputMaker maker) { m_syntheticInput = std::move(maker); }
    const SyntheticInputMaker& syntheticInputMaker() const { return m_syntheticInput; }

    // Where the notch sits, as stored; the panel follows every change.
    NotchPlacementSettings& placement() const { return *m_placement; }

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
    // A window of the program opened on purpose comes up in front of the
    // notch: an open card closes, and the window keeps the keyboard (the
    // panel does not hand it back elsewhere).
    void makeWayForWindow();

    // Which providers the notch shows and which is first. Setting it stores
    // it and recomposes the board, unless it is the same roster.
    const ProviderRoster& providerRoster() const override { return m_providerRoster; }
    void setProviderRoster(const ProviderRoster& roster) override;
    // What the notch draws, one card per enabled provider, primary first.
    const QList<ProviderStatus>& providers() const { return m_providers; }
    // With `force` and earlier readings: recomposes the board from them.
    // Otherwise reads every provider's usage anew and then recomposes.
    void refreshProviders(bool force);
    // The usage readings and their loop.
    UsageRefresh& usage() const { return *m_usage; }

    // The token budget of Claude's local estimate (0: none). A new value is
    // stored and read with at once; the same value again changes nothing.
    qint64 claudeTokenBudget() const { return m_claudeTokenBudget; }
    void setClaudeTokenBudget(qint64 budget);

    void setUsageRound(UsageRound round) { m_usageRound = std::move(round); }
    // Enables a provider; a built-in agent's account is checked, and one
    // that is missing or signed out starts its sign-in instead.
    void connectProvider(const ProviderKind& kind) override;
    void disconnectProvider(const ProviderKind& kind) override;
    // Keeps the chat's provider under "notchChatProvider" one that is
    // switched on: when it is not, the first one that is takes its place
    // (nothing changes while none is switched on).
    void syncChatProvider() override;
    // Reads the user-defined providers again and drops vanished ones from
    // the roster.
    void reloadCustomProviders() override;
    // An agent's account changed: the usage is read anew.
    void accountsChanged() override;

    // Resets the resettable settings (and the pages, shortly after) and puts
    // the model's own settings back to their defaults, re-applying each.
    void resetPreferences();

    // Lets the panel window appear in screen captures or not, as
    // "notchHideFromCapture" says; nothing before the window exists.
    void applyHiddenFromCapture();


Q_SIGNALS:
    void hotKeyChanged();
    void launchesAtLoginChanged();
    // Views re-read what lives only in the settings store.
    void preferencesReset();
    void providersChanged();
    void claudeTokenBudgetChanged();
    // Something asks for the settings window, at `page` when one is given.
    void settingsRequested(std::optional<SettingsPage> page);

private:
    void registerHotKey();
    void bindHotKey();
    void startProviderReadings();
    void showNotchPanel();
    void wireNotchPanel(NotchPanelController& panel);
    void followPlacement();
    void followStoredSettings();
    void followFrontApplications(const std::shared_ptr<FrontApplicationReader>& front);
    void composeProviders();
    void followCardForUpdates(bool open);
    void linkNotchModel();
    void syncNotchModel();
    // What starts once the panel's window is on its way to the screen.
    void startBehindPanel();
    void startSystemWatches();
    void startTaskTracker();
    void warmSideSlotReadings();

    AppServices& m_services;
    Defaults& m_defaults;
    bool m_started = false;
    std::unique_ptr<NotchPlacementSettings> m_placement;
    std::optional<HotKeyCombo> m_hotKey;
    ProviderRoster m_providerRoster;
    QList<ProviderStatus> m_providers;
    qint64 m_claudeTokenBudget = 0;
    UsageRound m_usageRound;
    std::unique_ptr<UsageRefresh> m_usage;
    NotchShelf& m_shelf;
    NotchClipboard& m_clipboard;
    // The view-facing status, kept in step with this model once it started:
    // a burst of changes costs one synchronisation 10 ms after the last.
    NotchModel& m_notchModel;
    NotchChat& m_notchChat;
    QTimer m_notchSyncTimer;
    NotchPanelController::WindowFactory m_makePanelWindow;
    std::unique_ptr<NotchPanelController> m_notchPanel;
    std::function<QImage(SettingsPage)> m_settingsImage;
    WidgetSheetDrawingMaker m_widgetSheetDrawing;
    SyntheticInputMaker m_syntheticInput;
};

}  // namespace kelto
