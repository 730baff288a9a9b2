#pragma once

#include "model/settings/SettingsPage.h"
#include "platform/HotKeyCombo.h"

#include <QObject>
#include <QTimer>

#include <optional>

namespace kelto {

class AppServices;

// The program's own settings that belong to no store: the global hot key,
// the login item and the reset of every preference. It also keeps the
// view-facing status object in step with the provider board, the placement
// and the chat once linked. Main thread only.
class AppModel : public QObject {
    Q_OBJECT

public:
    // `services` owns this model and outlives it.
    explicit AppModel(AppServices& services, QObject* parent = nullptr);
    ~AppModel() override;

    std::optional<HotKeyCombo> hotKey() const { return m_hotKey; }
    // Stores the combination and registers it as the global hot key.
    void setHotKey(const std::optional<HotKeyCombo>& combo);
    // From now on the hot key opens and closes the card; the stored
    // combination is registered.
    void bindHotKey();

    // Whether the program starts at login; setting it registers or
    // unregisters it (a failure is dropped: the status is read again).
    bool launchesAtLogin() const;
    void setLaunchesAtLogin(bool enabled);

    // A window of the program opened on purpose comes up in front of the
    // notch: an open card closes, and the window keeps the keyboard.
    void makeWayForWindow();
    // Lets the panel window appear in screen captures or not, as
    // "notchHideFromCapture" says; nothing before the window exists.
    void applyHiddenFromCapture();

    // Resets the resettable settings (and the pages, shortly after) and puts
    // the program's own settings back to their defaults, re-applying each.
    void resetPreferences();

    // Asks for the settings window, at `page` when one is given.
    void requestSettings(std::optional<SettingsPage> page) { Q_EMIT settingsRequested(page); }

    // Links the status object and the chat to the program and keeps the
    // status in step: a burst of changes costs one synchronisation 10 ms
    // after the last.
    void linkNotchModel();

Q_SIGNALS:
    void hotKeyChanged();
    void launchesAtLoginChanged();
    // Views re-read what lives only in the settings store.
    void preferencesReset();
    // Something asks for the settings window, at `page` when one is given.
    void settingsRequested(std::optional<SettingsPage> page);

private:
    void registerHotKey();
    void syncNotchModel();

    AppServices& m_services;
    std::optional<HotKeyCombo> m_hotKey;
    QTimer m_notchSyncTimer;
};

}  // namespace kelto
