#pragma once

#include "app/ViewContexts.h"
#include "model/settings/SettingsPage.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class QWidget;

namespace kelto {

class Animator;

class AppServices;
class Defaults;
class NotchEventFilter;
class OnboardingWindow;
class SettingsWindow;

// The program's windows besides the notch panel: the settings window and the
// first-launch onboarding window, each made once and kept. It also gives the
// application model the notch panel's window and the panel's local event
// monitors. Main thread only.
class AppWindows : public QObject {
    Q_OBJECT

public:
    // `services` must outlive the windows.
    explicit AppWindows(AppServices& services, QObject* parent = nullptr);
    ~AppWindows() override;

    std::optional<SettingsPage> settingsPage() const { return m_settingsPage; }
    // Setting a page also stores it under "settingsLastPage".
    void setSettingsPage(std::optional<SettingsPage> page);

    // Opens or raises the settings window, at `page` when one is given; it
    // comes up on a screen and in front. A settings window that was
    // destroyed, or whose native window was destroyed under it, is made
    // again; one the desktop lost (its native window destroyed or taken off
    // the screen by another program, or by the window manager on a workspace
    // the user left) is shown in a new native window.
    void showSettings(std::optional<SettingsPage> page);
    // Opens or raises the onboarding window at its first step.
    void showOnboarding();
    // Raises the onboarding window when the user can see it (shown, not
    // minimised, on a screen), otherwise opens the settings. A setup window
    // the desktop lost was not put away by the user: it is shown anew.
    void reopen();

    SettingsWindow* settingsWindow() const;
    OnboardingWindow* onboardingWindow() const { return m_onboardingWindow.get(); }

    // The stored page, unless `override` (KELTO_SETTINGS_PAGE) names one.
    static SettingsPage initialSettingsPage(const Defaults& defaults, const std::optional<QString>& override);

Q_SIGNALS:
    void settingsPageChanged();

private:
    // What this shell adds to the services for the views.
    ViewShell viewShell();
    // A settings window over the program's stores, not yet shown.
    SettingsWindow* newSettingsWindow();
    void finishOnboarding();
    void makeSettingsWindow();
    void bringForward(QWidget& window);

    AppServices& m_services;
    // Every animation of the program's views, on the services' frame ticker.
    std::unique_ptr<Animator> m_animator;
    std::optional<SettingsPage> m_settingsPage;
    std::unique_ptr<NotchEventFilter> m_panelEvents;
    // Owned here; the pointer follows it should anything else destroy it.
    QPointer<SettingsWindow> m_settingsWindow;
    std::unique_ptr<OnboardingWindow> m_onboardingWindow;
};

}  // namespace kelto
