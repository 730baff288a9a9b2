#pragma once

#include "model/settings/SettingsPage.h"
#include "model/shell/HotKeyCombo.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

namespace kelto {

class Defaults;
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

    SettingsWindow* settingsWindow() const { return m_settingsWindow.get(); }
    OnboardingWindow* onboardingWindow() const { return m_onboardingWindow.get(); }

Q_SIGNALS:
    void settingsPageChanged();
    void hotKeyChanged();
    void launchesAtLoginChanged();

private:
    static SettingsPage initialSettingsPage(const Defaults& defaults, const std::optional<QString>& override);
    void registerHotKey();
    void finishOnboarding();

    Defaults& m_defaults;
    bool m_started = false;
    std::optional<SettingsPage> m_settingsPage;
    std::optional<HotKeyCombo> m_hotKey;
    std::unique_ptr<SettingsWindow> m_settingsWindow;
    std::unique_ptr<OnboardingWindow> m_onboardingWindow;
};

}  // namespace kelto
