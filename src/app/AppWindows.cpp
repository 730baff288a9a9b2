#include "app/AppWindows.h"

#include "app/AppModel.h"
#include "app/AppServices.h"
#include "app/ProviderBoardModel.h"
#include "app/StartSequence.h"
#include "app/Relaunch.h"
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
#include "model/usage/UsageRefresh.h"
#include "platform/AppDirectory.h"
#include "platform/WindowFocus.h"
#include "model/clipboard/ClipboardAppIcons.h"
#include "model/clipboard/NotchClipboard.h"
#include "platform/DesktopMotion.h"
#include "ui/chat/ChatFolderPicker.h"
#include "ui/kit/Animator.h"
#include "ui/kit/WindowPlacement.h"
#include "ui/onboarding/ClaudeLoginPermission.h"
#include "ui/onboarding/OnboardingWindow.h"
#include "ui/panel/NotchEventFilter.h"
#include "ui/panel/NotchPanelWindow.h"
#include "ui/sessions/SessionMirrorPane.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/shell/AppearancePalette.h"
#include "ui/shell/StatusItem.h"
#include "ui/widgets/WidgetServices.h"
#include "model/panel/NotchPanelSurface.h"
#include "ui/widgets/SessionsWidget.h"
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
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (window && event->type() == QEvent::Expose && window->isExposed()) {
            m_focus.activate(window->winId());
            deleteLater();
        }
        return false;
    }

private:
    WindowFocus& m_focus;
};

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

// The program's one instance of every store a widget view draws from.
WidgetServices widgetServices(AppServices& services, Animator& animator, NotchPanelController& controller,
                              std::function<void(std::optional<SettingsPage>)> showSettings) {
    warmClipboardIcons(services);
    NotchChrome& chrome = controller.chrome();
    const ProviderBoardModel& board = services.providerBoard();
    WidgetServices widgets{.timer = &services.focusTimer(),
            .shelf = &services.shelf(),
            .clipboard = &services.clipboard(),
            .clipboardThumbnails = &services.clipboardThumbnails(),
            .clipboardIcons = &services.clipboardIcons(),
            .calendar = &services.calendar(),
            .reminders = &services.reminders(),
            .note = &services.note(),
            .weather = &services.weather(),
            .highAlert = &services.highAlert(),
            .controls = &services.systemControls(),
            .sessions = &services.sessions(),
            .sessionMirror = &services.sessionMirror(),
            .taskTracker = &services.taskTracker(),
            .notifications = &services.notificationMirror(),
            .alerts = &services.alerts(),
            .batteries = &services.batteries(),
            .monitor = &services.systemMonitor(),
            .status = &services.notchModel(),
            .chat = &services.notchChat(),
            .chatOptions = &services.chatOptions(),
            .projects = &services.projects(),
            .roster = [&board] { return std::optional<ProviderRoster>(board.providerRoster()); },
            .agentWindow = &services.agentWindowChoice(),
            .accounts = &services.accounts(),
            .providerIcons = &services.providerIcons(),
            .showSettings = [showSettings](SettingsPage page) { showSettings(page); },
            .openSettings = [showSettings] { showSettings(std::nullopt); },
            .chrome = &chrome,
            .shelfDragMoved = [&controller](QPointF screenPoint) {
                controller.fileDrags().shelfDragMoved(controller.displays().toYUp(screenPoint));
            },
            .releaseKeyboard = [&controller] { controller.focus().releaseKeyboard(); },
            .handoff = TextHandoff::toDesktop(services.platform().workspace.get(), services.platform().pasteboard.get()),
            .defaults = &services.defaults(),
            .clock = &services.clock(),
            .animator = &animator,
            .spotify = &services.spotify(),
            .artwork = &services.artwork(),
            .workspace = services.platform().workspace.get(),
            .applications = services.platform().appDirectory.get(),
            .dragOut = &services.dragOut(),
            .clipboardReading = services.options().clipboardReading};
    widgets.makeMirrorPane = [widgets, &services](QWidget* parent) -> QWidget* {
        return new SessionMirrorPane(
            {.mirror = services.sessionMirror(),
             .sessions = services.sessions(),
             .chat = services.notchChat(),
             .projects = services.projects(),
             .defaults = services.defaults(),
             .animator = *widgets.animator,
             .clock = services.clock(),
             .chrome = widgets.chrome,
             .icons = widgets.providerIcons,
             .roster = widgets.roster,
             .releaseKeyboard = widgets.releaseKeyboard,
             .chooseFolder = [&services, parent](const NotchChatProvider& provider) {
                 return ChatFolderPicker::chooseFolder(services.chatOptions(), provider, parent->window());
             },
             .makeLive = [widgets](QWidget* live) -> QWidget* {
                 return new SessionsWidget(WidgetSize::WideLarge, widgets, live);
             },
             .handoff = widgets.handoff},
            parent);
    };
    return widgets;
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
    services.startSequence().setPanelWindowFactory([this, &services](NotchPanelController& controller) {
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
                [widgets = widgetServices(services, *m_animator, controller,
                                          [this](std::optional<SettingsPage> page) { showSettings(page); })](
                    NotchWidget kind, WidgetSize size, QWidget* host) {
                    return WidgetContent::make(kind, size, widgets, host);
                },
            .showSettings = [this] { showSettings(std::nullopt); }};
        auto window = std::make_unique<NotchPanelWindow>(controller, views);
        m_panelEvents = std::make_unique<NotchEventFilter>(controller, *window);
        QCoreApplication::instance()->installEventFilter(m_panelEvents.get());
        return window;
    });
    connect(&services.model(), &AppModel::settingsRequested, this, &AppWindows::showSettings);
    DeveloperTools& tools = services.developerTools();
    tools.setSettingsImageMaker([this](SettingsPage page) {
        // A window of its own that is never shown, so the user's settings
        // window keeps its page.
        SettingsWindow window(settingsServices());
        return window.snapshot(page);
    });
    tools.setWidgetSheetDrawingMaker([this, &services]() -> std::unique_ptr<WidgetSheetDrawing> {
        return std::make_unique<WidgetSheetDrawer>(
            widgetServices(services, *m_animator, services.notchPanel(),
                           [this](std::optional<SettingsPage> page) { showSettings(page); }),
            services.widgetOffers());
    });
    tools.setSyntheticInputMaker([] { return std::make_unique<XTestInput>(); });
    // The views follow the stored appearance, whoever changes it: the
    // settings, the snapshots, or a reset that puts it back.
    NotchSettings::appearance.watch(services.defaults(), this, [&services] {
        applyAppearancePalette(currentNotchAppearance(services.defaults()));
    });
}

AppWindows::~AppWindows() {
    // The panel's window was made here, over this animator and these
    // views' services: it goes before they do.
    m_services.notchPanel().surface().destroyWindow();
    m_services.startSequence().setPanelWindowFactory({});
    m_services.developerTools().clear();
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
    m_settingsWindow = new SettingsWindow(settingsServices());
    m_settingsWindow->showPage(m_settingsPage.value_or(SettingsPage::Accounts));
    connect(m_settingsWindow, &SettingsWindow::pageChosen, this,
            [this](SettingsPage chosen) { setSettingsPage(chosen); });
}

// Shown, out of the minimised state, on a screen, raised and given the
// keyboard.
void AppWindows::bringForward(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    WindowPlacement::keepOnScreen(window);
    window.raise();
    window.activateWindow();
    WindowFocus& focus = *m_services.platform().windowFocus;
    if (focus.exists(window.winId()))
        focus.activate(window.winId());
    else if (QWindow* handle = window.windowHandle())
        new ActivationWhenShown(*handle, focus);
}

SettingsServices AppWindows::settingsServices() {
    AppServices& services = m_services;
    return {.defaults = &services.defaults(),
            .clock = &services.clock(),
            .updater = &services.updater(),
            .providers = &services.providerBoard(),
            .accounts = &services.accounts(),
            .providerIcons = &services.providerIcons(),
            .platform = &services.platform(),
            .calendar = &services.calendar(),
            .reminders = &services.reminders(),
            .taskTracker = &services.taskTracker(),
            .clipboard = &services.clipboard(),
            .claudeUsage = &services.claudeUsage(),
            .spotify = &services.spotify(),
            .shelf = &services.shelf(),
            .notificationMirror = &services.notificationMirror(),
            .pool = &services.generalPool(),
            .placement = &services.placement(),
            .displays = &services.displays(),
            .pages = &services.pages(),
            .weather = &services.weather(),
            .mediaKeys = &services.mediaKeys(),
            .audioOutputs = &services.audioOutputWatcher(),
            .systemEvents = &services.systemEvents(),
            .companionBatteries = &services.companionBatteries(),
            .accessoryBatteries = &services.accessoryBatteries(),
            .batteries = &services.batteries(),
            .animator = m_animator.get(),
            .showSettings = [this](SettingsPage page) { showSettings(page); },
            .showOnboarding = [this] { showOnboarding(); },
            .makeClaudeLoginPermission =
                [&services]() -> QWidget* {
                return new ClaudeLoginPermission(&services.claudeUsage(), &services.providerBoard());
            },
            .hotKey = [&services] { return services.model().hotKey(); },
            .setHotKey = [&services](const std::optional<HotKeyCombo>& combo) { services.model().setHotKey(combo); },
            .resetPreferences = [&services] { services.model().resetPreferences(); },
            .refreshUsage = [&services](std::function<void()> done) { services.providerBoard().usage().read(std::move(done)); },
            .applyHiddenFromCapture = [&services] { services.model().applyHiddenFromCapture(); },
            .quit = [] { QCoreApplication::quit(); },
            .statusItemHost = [] { return StatusItem::hostAvailable(); },
            .relaunch = [this] { return relaunch(m_services, m_settingsPage.value_or(SettingsPage::Language)); }};
}

void AppWindows::showOnboarding() {
    m_services.model().makeWayForWindow();
    if (m_onboardingWindow && !m_onboardingWindow->isVisible())
        m_onboardingWindow->restart();
    if (!m_onboardingWindow) {
        m_onboardingWindow = std::make_unique<OnboardingWindow>(settingsServices());
        connect(m_onboardingWindow.get(), &OnboardingWindow::finished, this, [this] {
            finishOnboarding();
            m_services.notchPanel().setPinned(true, true);
        });
        connect(m_onboardingWindow.get(), &OnboardingWindow::postponed, this, [this] { finishOnboarding(); });
        connect(m_onboardingWindow.get(), &OnboardingWindow::closing, this,
                [&start = m_services.startSequence()] { start.start(); });
    }
    bringForward(*m_onboardingWindow);
}

// Finishing and putting off both mean the onboarding is no longer due at
// launch; closing the window alone leaves it due.
void AppWindows::finishOnboarding() {
    ShellSettings::onboardingDone.set(m_services.defaults(), true);
    m_services.startSequence().start();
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
