#include "app/AppWindows.h"

#include "app/AppModel.h"
#include "app/AppServices.h"
#include "app/Relaunch.h"
#include "app/ViewContexts.h"
#include "core/Defaults.h"
#include "core/Log.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/ShellSettings.h"
#include "model/pages/PageEditing.h"
#include "model/panel/NotchMotion.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchFileDrags.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelFocus.h"
#include "platform/AppDirectory.h"
#include "platform/WindowFocus.h"
#include "model/clipboard/ClipboardAppIcons.h"
#include "model/clipboard/NotchClipboard.h"
#include "platform/DesktopMotion.h"
#include "ui/kit/Animator.h"
#include "ui/kit/WindowPlacement.h"
#include "ui/onboarding/OnboardingWindow.h"
#include "ui/panel/NotchEventFilter.h"
#include "ui/panel/NotchPanelWindow.h"
#include "ui/settings/window/SettingsWindow.h"
#include "ui/shell/AppearancePalette.h"
#include "ui/widgets/WidgetContexts.h"
#include "model/panel/NotchPanelSurface.h"
#include "ui/widgets/WidgetContent.h"
#include "ui/widgets/WidgetSheetDrawer.h"
#include "platform/linux/XTestInput.h"

#include <QCoreApplication>
#include <QIcon>
#include <QWindow>

namespace kelto {

namespace {

// Whether a window that was asked to show is there on the desktop: shown,
// with a window of the desktop's own behind it.
bool shownOnTheDesktop(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return window.isVisible() && handle && handle->handle();
}

// Asks the window manager, as a task bar would on the user's behalf, to
// activate the window once the desktop shows it: an activation asked for by
// the program alone may be refused by the window manager's guard against
// windows that steal the focus, leaving the window behind others.
class ActivationWhenShown : public QObject {
public:
    ActivationWhenShown(QWindow& window, WindowFocus& focus) : QObject(&window), m_focus(focus) {
        setObjectName(QLatin1String(name));
        window.installEventFilter(this);
    }

    // Whether `window` was shown and the desktop has not put it on the
    // screen yet: the window manager may take a moment to map a new window.
    static bool pendingOn(const QWindow& window) {
        return window.findChild<QObject*>(QLatin1String(name), Qt::FindDirectChildrenOnly) != nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (window && event->type() == QEvent::Expose && window->isExposed()) {
            m_focus.activate(window->winId());
            setObjectName(QString());  // no longer pending, though deleted only later
            deleteLater();
        }
        return false;
    }

private:
    static constexpr const char* name = "activationWhenShown";
    WindowFocus& m_focus;
};

// Whether the desktop has lost a window the program counts as shown: its
// native window was destroyed or taken off the screen by another program,
// or by the window manager, as some do with the windows of a workspace the
// user left. Qt still counts such a window as shown, so showing, raising and
// activating it again would reach nothing on the screen. A minimised window
// is not lost, nor one the window manager has yet to put on the screen, and
// a desktop whose windows cannot be asked about loses none.
bool lostOnTheDesktop(const QWidget& window, const WindowFocus& focus) {
    if (!window.isVisible() || window.isMinimized() || !focus.isAvailable())
        return false;
    const QWindow* handle = window.windowHandle();
    if (!handle || !handle->handle())
        return true;
    return !ActivationWhenShown::pendingOn(*handle) && !focus.exists(window.winId());
}

// The clipboard's source icons come from the desktop's icon themes; those of
// the first entries are found before the card first opens.
void warmClipboardIcons(AppServices& services) {
    constexpr qsizetype warmed = 40;
    ClipboardAppIcons& icons = services.clipboardIcons();
    icons.setIconThemes({QIcon::themeName(), QIcon::themeSearchPaths(),
                         QIcon::fallbackSearchPaths() << QStringLiteral("/usr/share/pixmaps")});
    const QList<ClipboardEntry>& entries = services.clipboard().entries();
    QList<std::pair<std::optional<QString>, std::optional<QString>>> sources;
    for (const ClipboardEntry& entry : entries.first(std::min(entries.size(), warmed)))
        sources.append({entry.bundle, entry.app});
    icons.warm(sources);
}

// Every widget kind's context over `panel`'s view state; the clipboard's
// source icons are warmed first.
WidgetContexts widgetContexts(AppServices& services, NotchPanelController& panel, const ViewShell& shell) {
    warmClipboardIcons(services);
    return ViewContexts::widgets(services, panel, shell);
}

// Starts the program again with this start's settings arguments and then
// quits; the new one opens its settings at `page`. A page edit in progress
// is saved, and the settings are on disk before the new one reads them.
// When the new one cannot be started this one runs on.
bool relaunch(AppServices& services, SettingsPage page) {
    services.pageEditing().commit();
    services.defaults().flush();
    if (!Relaunch::start(QCoreApplication::applicationFilePath(), Relaunch::arguments(QCoreApplication::arguments()),
                         toRaw(page)))
        return false;
    QCoreApplication::quit();
    return true;
}

}  // namespace

AppWindows::AppWindows(AppServices& services, QObject* parent)
    : QObject(parent),
      m_services(services),
      m_settingsPage(initialSettingsPage(services.defaults(), services.options().settingsPageOverride)) {
    Defaults& defaults = services.defaults();
    DesktopMotion& desktop = *services.platform().desktopMotion;
    m_animator = std::make_unique<Animator>(services.frames(), services.clock(),
                                            [&defaults, &desktop] { return NotchMotion::reduced(defaults, desktop); });
    AppModel& model = services.model();
    model.setPanelWindowFactory([this, &services](NotchPanelController& controller) {
        const NotchViewServices views{
            .pages = services.pages(),
            .alerts = services.alerts(),
            .mirror = services.notificationMirror(),
            .animator = *m_animator,
            .shelf = &services.shelf(),
            .contrast = services.platform().desktopContrast.get(),
            .slotSources = {.clock = &services.clock(),
                            .timer = &services.focusTimer(),
                            .shelf = &services.shelf(),
                            .clipboard = &services.clipboard(),
                            .model = &services.notchModel(),
                            .defaults = &services.defaults(),
                            .highAlert = &services.highAlert(),
                            .readings = &services.slotReadings(),
                            .monitor = &services.systemMonitor(),
                            .power = services.platform().powerSources.get(),
                            .weather = &services.weather(),
                            .calendar = &services.calendar(),
                            .reminders = &services.reminders(),
                            .sessions = &services.sessions(),
                            .favicons = &services.favicons(),
                            .animator = m_animator.get(),
                            .openAddress =
                                [&services](const QUrl& address) {
                                    services.platform().workspace->openUrl(address,
                                                                           Workspace::UrlSource::TypedByUser);
                                },
                            .spotify = &services.spotify(),
                            .artwork = &services.artwork()},
            .sessions = &services.sessions(),
            .widgetViews =
                [widgets = widgetContexts(services, controller, viewShell())](NotchWidget kind, WidgetSize size,
                                                                               QWidget* host) {
                    return WidgetContent::make(kind, size, widgets, host);
                },
            .showSettings = [this] { showSettings(std::nullopt); }};
        auto window = std::make_unique<NotchPanelWindow>(controller, views);
        m_panelEvents = std::make_unique<NotchEventFilter>(controller, *window);
        QCoreApplication::instance()->installEventFilter(m_panelEvents.get());
        return window;
    });
    connect(&model, &AppModel::settingsRequested, this, &AppWindows::showSettings);
    model.setSettingsImageMaker([this](SettingsPage page) {
        // A window of its own that is never shown, so the user's settings
        // window keeps its page.
        const std::unique_ptr<SettingsWindow> window(newSettingsWindow());
        return window->snapshot(page);
    });
    model.setWidgetSheetDrawingMaker([this, &services]() -> std::unique_ptr<WidgetSheetDrawing> {
        return std::make_unique<WidgetSheetDrawer>(
            widgetContexts(services, services.model().notchPanel(), viewShell()), services.widgetOffers());
    });
    model.setSyntheticInputMaker([] { return std::make_unique<XTestInput>(); });
    // The views follow the stored appearance, whoever changes it: the
    // settings, the snapshots, or a reset that puts it back.
    NotchSettings::appearance.watch(services.defaults(), this, [&services] {
        applyAppearancePalette(currentNotchAppearance(services.defaults()));
    });
}

AppWindows::~AppWindows() {
    // The panel's window was made here, over this animator and these
    // views' services: it goes before they do.
    if (m_services.model().hasNotchPanel())
        m_services.model().notchPanel().surface().destroyWindow();
    m_services.model().setPanelWindowFactory({});
    m_services.model().setSettingsImageMaker({});
    m_services.model().setWidgetSheetDrawingMaker({});
    m_services.model().setSyntheticInputMaker({});
    delete m_settingsWindow;
}

SettingsPage AppWindows::initialSettingsPage(const Defaults& defaults, const std::optional<QString>& override) {
    if (override) {
        if (const auto page = fromRaw<SettingsPage>(*override))
            return *page;
    }
    if (const auto stored = ShellSettings::lastSettingsPage.found(defaults)) {
        if (const auto page = fromRaw<SettingsPage>(*stored))
            return *page;
    }
    return SettingsPage::Accounts;
}

void AppWindows::setSettingsPage(std::optional<SettingsPage> page) {
    m_settingsPage = page;
    Q_EMIT settingsPageChanged();
    if (!page)
        return;
    ShellSettings::lastSettingsPage.set(m_services.defaults(), toRaw(*page));
    if (m_settingsWindow)
        m_settingsWindow->showPage(*page);
}

SettingsWindow* AppWindows::settingsWindow() const { return m_settingsWindow; }

void AppWindows::showSettings(std::optional<SettingsPage> page) {
    m_services.model().makeWayForWindow();
    if (page)
        setSettingsPage(page);
    makeSettingsWindow();
    bringForward(*m_settingsWindow);
    // A window whose desktop window was destroyed under it no longer shows:
    // it is made anew.
    if (!shownOnTheDesktop(*m_settingsWindow)) {
        qCWarning(logCore) << "the settings window was lost on the desktop; it is made again";
        delete m_settingsWindow;
        makeSettingsWindow();
        bringForward(*m_settingsWindow);
    }
    qCInfo(logCore) << "settings shown at" << toRaw(m_settingsWindow->page());
}

void AppWindows::makeSettingsWindow() {
    if (m_settingsWindow)
        return;
    m_settingsWindow = newSettingsWindow();
    m_settingsWindow->showPage(m_settingsPage.value_or(SettingsPage::Accounts));
    connect(m_settingsWindow, &SettingsWindow::pageChosen, this,
            [this](SettingsPage chosen) { setSettingsPage(chosen); });
}

// Shown, out of the minimised state, on a screen, raised and given the
// keyboard. A window the desktop lost is shown in a new native window, which
// the window manager puts on the current workspace like any new window.
void AppWindows::bringForward(QWidget& window) {
    WindowFocus& focus = *m_services.platform().windowFocus;
    if (lostOnTheDesktop(window, focus)) {
        qCWarning(logCore) << "the desktop lost the window" << window.windowTitle() << "- it is shown anew";
        window.hide();
        if (QWindow* handle = window.windowHandle())
            handle->destroy();
    }
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    WindowPlacement::keepOnScreen(window);
    window.raise();
    window.activateWindow();
    QWindow* handle = window.windowHandle();
    if (focus.exists(window.winId()))
        focus.activate(window.winId());
    else if (handle && !ActivationWhenShown::pendingOn(*handle))
        new ActivationWhenShown(*handle, focus);
}

ViewShell AppWindows::viewShell() {
    return {.animator = *m_animator,
            .showSettings = [this](std::optional<SettingsPage> page) { showSettings(page); },
            .showOnboarding = [this] { showOnboarding(); },
            .relaunch = [this] { return relaunch(m_services, m_settingsPage.value_or(SettingsPage::Language)); }};
}

SettingsWindow* AppWindows::newSettingsWindow() {
    return new SettingsWindow(ViewContexts::settingsWindow(m_services),
                              ViewContexts::settings(m_services, viewShell()));
}

void AppWindows::showOnboarding() {
    AppModel& model = m_services.model();
    model.makeWayForWindow();
    if (m_onboardingWindow && !m_onboardingWindow->isVisible())
        m_onboardingWindow->restart();
    if (!m_onboardingWindow) {
        m_onboardingWindow = std::make_unique<OnboardingWindow>(ViewContexts::onboarding(m_services));
        connect(m_onboardingWindow.get(), &OnboardingWindow::finished, this, [this, &model] {
            finishOnboarding();
            model.notchPanel().setPinned(true, true);
        });
        connect(m_onboardingWindow.get(), &OnboardingWindow::postponed, this, [this] { finishOnboarding(); });
        connect(m_onboardingWindow.get(), &OnboardingWindow::closing, this, [&model] { model.start(); });
    }
    bringForward(*m_onboardingWindow);
}

// Finishing and putting off both mean the onboarding is no longer due at
// launch; closing the window alone leaves it due.
void AppWindows::finishOnboarding() {
    ShellSettings::onboardingDone.set(m_services.defaults(), true);
    m_services.model().start();
}

void AppWindows::reopen() {
    if (m_onboardingWindow && WindowPlacement::seen(*m_onboardingWindow)) {
        m_services.model().makeWayForWindow();
        bringForward(*m_onboardingWindow);
        return;
    }
    showSettings(std::nullopt);
}

}  // namespace kelto
