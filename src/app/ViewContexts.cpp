/*
 * Builds the bundles of stores, platform services and callbacks that the widgets, the settings
 * pages and window and the first-launch window work with. widgets() gathers services, panel and
 * shell into one PanelLinks and passes it to a helper for most widget kinds; settings() works the
 * same way with helpers that need no panel. The contexts are built over objects that AppServices,
 * its platform and the panel give out, so views of different windows share the same state.
 * Callbacks run long after these functions return, so they capture those objects or copies of the
 * shell's functions.
 */
#include "app/ViewContexts.h"

#include "app/AppModel.h"
#include "app/AppServices.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchFileDrags.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelFocus.h"
#include "model/providers/AgentAccounts.h"
#include "model/usage/UsageRefresh.h"
#include "platform/PlatformServices.h"
#include "ui/chat/ChatFolderPicker.h"
#include "ui/onboarding/ClaudeLoginPermission.h"
#include "ui/onboarding/OnboardingServices.h"
#include "ui/sessions/SessionMirrorPane.h"
#include "ui/settings/window/SettingsContexts.h"
#include "ui/shell/StatusItem.h"
#include "ui/widgets/SessionsWidget.h"
#include "ui/widgets/WidgetContexts.h"

#include <QCoreApplication>

namespace kelto::ViewContexts {

namespace {

// What the views of one panel share besides the stores.
struct PanelLinks {
    // Plain references, so the struct is cheap to pass around and keeps nothing alive. It is gone
    // once the contexts are built, so a callback made from it must not capture the struct or its
    // this pointer.
    AppServices& services;
    NotchPanelController& panel;
    const ViewShell& shell;

    NotchChrome& chrome() const { return panel.chrome(); }
    std::function<void()> releaseKeyboard() const {
        // The init capture binds the panel itself rather than this, so the function still works
        // after the PanelLinks has gone.
        return [&panel = panel] { panel.focus().releaseKeyboard(); };
    }
    std::function<void(SettingsPage)> showSettings() const {
        // Copies the shell's function, so the callback does not depend on the ViewShell object.
        // The page is passed as a filled optional, so this route opens the settings at a given
        // page.
        return [show = shell.showSettings](SettingsPage page) { show(page); };
    }
    TextHandoff handoff() const {
        // get() lends raw pointers while the platform's holders keep ownership. Each call builds a
        // new handoff, so the chat card, the mirror pane and the clipboard each start from their
        // own.
        return TextHandoff::toDesktop(services.platform().workspace.get(), services.platform().pasteboard.get());
    }
    std::function<std::optional<ProviderRoster>()> roster() const {
        // The roster is read from the model at every call, so a view that asks again gets the
        // providers of that moment and not those from when its context was built. The optional is
        // always filled here.
        return [&model = services.model()] { return std::optional<ProviderRoster>(model.providerRoster()); };
    }
};

AgentsContext agents(const PanelLinks& links) {
    AppServices& services = links.services;
    // Designated initializers must follow the order in which the context declares its fields. A
    // reference field left out does not compile, but any other silently falls back to its default,
    // so a field added to a context needs a check here too.
    return {.status = services.notchModel(),
            .window = services.agentWindowChoice(),
            .icons = services.providerIcons(),
            .animator = links.shell.animator,
            .clock = services.clock(),
            .signIn = [&accounts = services.accounts()](const ProviderKind& kind) { accounts.signIn(kind); },
            .showSettings = links.showSettings()};
}

MusicContext music(const PanelLinks& links) {
    AppServices& services = links.services;
    return {.spotify = services.spotify(),
            .artwork = services.artwork(),
            .animator = links.shell.animator,
            .clock = services.clock()};
}

// The chrome comes from the panel and the timer from the services: a second panel needs its own
// widgets() call for its view state, yet would show the same running timer.
TimerContext timer(const PanelLinks& links) {
    AppServices& services = links.services;
    return {.timer = services.focusTimer(),
            .defaults = services.defaults(),
            .chrome = links.chrome(),
            .animator = links.shell.animator,
            .clock = services.clock()};
}

CalendarContext calendar(const PanelLinks& links) {
    // The platform's holders are dereferenced while the context is built, not when the view first
    // uses them, so workspace and appDirectory must be set before widgets() is called.
    AppServices& services = links.services;
    return {.calendar = services.calendar(),
            .workspace = *services.platform().workspace,
            .applications = *services.platform().appDirectory,
            .animator = links.shell.animator,
            .clock = services.clock()};
}

// Called twice for one set of widgets: for the sessions widget itself and, through
// mirrorPaneMaker, for the live list inside the chat card. Both contexts sit on the same stores,
// so the two lists agree.
SessionsContext sessions(const PanelLinks& links) {
    AppServices& services = links.services;
    return {.sessions = services.sessions(),
            .tasks = services.taskTracker(),
            .mirror = services.sessionMirror(),
            .chrome = links.chrome(),
            .defaults = services.defaults(),
            .icons = services.providerIcons(),
            .animator = links.shell.animator,
            .clock = services.clock()};
}

// The session mirror's pane inside the chat card, with the live sessions
// list in it.
std::function<QWidget*(QWidget* parent)> mirrorPaneMaker(const PanelLinks& links) {
    AppServices& services = links.services;
    // Kept by value because makeLive copies it and may run long after this function has returned.
    const SessionsContext live = sessions(links);
    // Holds what every pane has in common. chooseFolder stays empty here because it depends on the
    // parent widget, which is not known until a pane is asked for.
    const SessionMirrorPane::Services pane{.mirror = services.sessionMirror(),
                                           .sessions = services.sessions(),
                                           .chat = services.notchChat(),
                                           .projects = services.projects(),
                                           .defaults = services.defaults(),
                                           .animator = links.shell.animator,
                                           .clock = services.clock(),
                                           .chrome = &links.chrome(),
                                           .icons = &services.providerIcons(),
                                           .roster = links.roster(),
                                           .releaseKeyboard = links.releaseKeyboard(),
                                           .chooseFolder = {},
                                           .makeLive = [live](QWidget* parent) -> QWidget* {
                                               // Each call creates another widget, fixed at the
                                               // WideLarge size, under the parent that the pane
                                               // passes in.
                                               return new SessionsWidget(WidgetSize::WideLarge, live, parent);
                                           },
                                           .handoff = links.handoff()};
    // The maker carries the bundle by value and the chat options by reference, so it can be called
    // repeatedly and after the links have gone.
    return [pane, &options = services.chatOptions()](QWidget* parent) -> QWidget* {
        // The captured bundle is const inside the lambda, and each pane needs a chooser bound to
        // its own parent, so every pane gets its own copy.
        SessionMirrorPane::Services made = pane;
        made.chooseFolder = [&options, parent](const NotchChatProvider& provider) {
            // window() is asked when a folder is chosen, not when the pane is made, so the picker
            // gets the window the parent sits in by then. The parent must still exist at that
            // point.
            return ChatFolderPicker::chooseFolder(options, provider, parent->window());
        };
        return new SessionMirrorPane(made, parent);
    };
}

ChatCardContext chat(const PanelLinks& links) {
    AppServices& services = links.services;
    // The stores are filled by position, so these five must stay in their declared order; the
    // links below are filled by name. The card receives a maker and not a pane, so no mirror pane
    // exists until the card calls it.
    return {.stores = {services.notchChat(), services.chatOptions(), services.projects(), services.sessionMirror(),
                       services.defaults()},
            .links = {.roster = links.roster(),
                      .status = &services.notchModel(),
                      .chrome = &links.chrome(),
                      .icons = &services.providerIcons(),
                      .showSettings = links.showSettings(),
                      .releaseKeyboard = links.releaseKeyboard(),
                      .makeMirrorPane = mirrorPaneMaker(links),
                      .handoff = links.handoff()},
            .animator = links.shell.animator};
}

NotificationsContext notifications(const PanelLinks& links) {
    AppServices& services = links.services;
    return {.mirror = services.notificationMirror(),
            .alerts = services.alerts(),
            .defaults = services.defaults(),
            .animator = links.shell.animator,
            .clock = services.clock(),
            .showSettings = links.showSettings()};
}

// Reminders combine both sources: the store and platform services are shared by the program, while
// chrome and releaseKeyboard act on this one panel.
RemindersContext reminders(const PanelLinks& links) {
    AppServices& services = links.services;
    return {.reminders = services.reminders(),
            .chrome = links.chrome(),
            .workspace = *services.platform().workspace,
            .applications = *services.platform().appDirectory,
            .animator = links.shell.animator,
            .clock = services.clock(),
            .releaseKeyboard = links.releaseKeyboard()};
}

NotesContext notes(const PanelLinks& links) {
    return {.note = links.services.note(),
            .chrome = links.chrome(),
            .animator = links.shell.animator,
            .releaseKeyboard = links.releaseKeyboard()};
}

ClipboardViewServices clipboard(const PanelLinks& links) {
    AppServices& services = links.services;
    // Thumbnails, icons, chrome and drag-out are passed as addresses of objects that the services
    // and the panel hold; the view borrows them. Of the handoff only the link opener is taken, and
    // the rest of that temporary is dropped.
    return {.clipboard = services.clipboard(),
            .defaults = services.defaults(),
            .clock = services.clock(),
            .animator = links.shell.animator,
            .thumbnails = &services.clipboardThumbnails(),
            .icons = &services.clipboardIcons(),
            .chrome = &links.chrome(),
            .releaseKeyboard = links.releaseKeyboard(),
            .openLink = links.handoff().openLink,
            .dragOut = &services.dragOut()};
}

BatteryContext battery(const PanelLinks& links) {
    return {.batteries = links.services.batteries(),
            .clock = links.services.clock(),
            .showSettings = links.showSettings()};
}

WeatherContext weather(const PanelLinks& links) {
    return {.weather = links.services.weather(),
            .defaults = links.services.defaults(),
            .openSettings = [show = links.shell.showSettings] { show(std::nullopt); }};
}

ShelfContext shelf(const PanelLinks& links) {
    // Capturing this local reference by reference binds the controller itself, so the callback
    // stays valid after the local and the links have gone, as long as the panel lives.
    NotchPanelController& panel = links.panel;
    return {.shelf = links.services.shelf(),
            .defaults = links.services.defaults(),
            .chrome = links.chrome(),
            .animator = links.shell.animator,
            .dragMoved = [&panel](QPointF screenPoint) {
                // The point is converted through the displays' toYUp before the drag handling sees
                // it; passing screenPoint on as it is would mix two coordinate conventions.
                panel.fileDrags().shelfDragMoved(panel.displays().toYUp(screenPoint));
            }};
}

GeneralSettingsContext generalSettings(AppServices& services) {
    // quit takes the same QCoreApplication::quit route as a termination signal. The status item
    // host is asked for at each call, so one that appears after the context was built is noticed
    // the next time.
    return {.defaults = services.defaults(),
            .updater = services.updater(),
            .loginItem = *services.platform().loginItem,
            .quit = [] { QCoreApplication::quit(); },
            .statusItemHost = [] { return StatusItem::hostAvailable(); }};
}

NotchSettingsContext notchSettings(AppServices& services, Animator& animator) {
    PlatformServices& platform = services.platform();
    AppModel& model = services.model();
    // Five platform services are dereferenced here and must be set. applyHiddenFromCapture passes
    // no value along, so the model has to find the wanted state itself when it is called.
    return {.defaults = services.defaults(),
            .placement = model.placement(),
            .displays = services.displays(),
            .displayList = *platform.displayList,
            .animator = animator,
            .haptics = *platform.haptics,
            .cursor = *platform.cursorControl,
            .windowHints = *platform.panelWindowHints,
            .workspace = *platform.workspace,
            .mediaKeys = services.mediaKeys(),
            .audioOutputs = services.audioOutputWatcher(),
            .systemEvents = services.systemEvents(),
            .applyHiddenFromCapture = [&model] { model.applyHiddenFromCapture(); }};
}

KeyboardSettingsContext keyboardSettings(AppServices& services) {
    AppModel& model = services.model();
    // Both callbacks go to the model when called, so the page reads the current combination and
    // not a copy from when the context was built. An empty combination is passed on unchanged.
    return {.grabs = *services.platform().globalHotKey,
            .hotKey = [&model] { return model.hotKey(); },
            .setHotKey = [&model](const std::optional<HotKeyCombo>& combo) { model.setHotKey(combo); }};
}

AgentsSettingsContext agentsSettings(AppServices& services, const ViewShell& shell) {
    AppModel& model = services.model();
    // The model itself serves as the page's provider source. For a refresh, done is moved into the
    // usage read, which from then on decides when to call it.
    return {.providers = model,
            .icons = services.providerIcons(),
            .refreshUsage = [&model](std::function<void()> done) { model.usage().read(std::move(done)); },
            .showSettings = [show = shell.showSettings](SettingsPage page) { show(page); }};
}

AccountsSettingsContext accountsSettings(AppServices& services, const ViewShell& shell) {
    PlatformServices& platform = services.platform();
    // setup is a nested bundle with its own field order. Its secret store is the one the access
    // page gets too, so both pages work on the same stored entries.
    return {.setup = {.providers = services.model(), .secrets = *platform.secretStore, .pool = services.generalPool()},
            .accounts = services.accounts(),
            .icons = services.providerIcons(),
            .applications = *platform.appDirectory,
            .workspace = *platform.workspace,
            .showOnboarding = shell.showOnboarding};
}

AccessSettingsContext accessSettings(AppServices& services, const ViewShell& shell) {
    PlatformServices& platform = services.platform();
    AppModel& model = services.model();
    return {.accessibility = *platform.accessibility,
            .events = *platform.eventStore,
            .secrets = *platform.secretStore,
            .mirror = services.notificationMirror(),
            .spotify = services.spotify(),
            .workspace = *platform.workspace,
            .pool = services.generalPool(),
            .makeClaudeLoginPermission = [&services, &model]() -> QWidget* {
                // Creates a new widget at each call and returns it as a raw pointer. It works with
                // the program's one claudeUsage object, which the first-launch window also
                // receives.
                return new ClaudeLoginPermission(&services.claudeUsage(), &model);
            },
            .showOnboarding = shell.showOnboarding,
            .resetPreferences = [&model] { model.resetPreferences(); }};
}

}  // namespace

// Carries no callbacks and so needs no ViewShell, unlike the page contexts in settings().
SettingsWindowContext settingsWindow(AppServices& services) {
    return {.defaults = services.defaults(), .providers = services.model(), .accounts = services.accounts()};
}

SettingsContexts settings(AppServices& services, const ViewShell& shell) {
    PlatformServices& platform = services.platform();
    // The same wrapper as PanelLinks::showSettings, written out again because there is no panel
    // here to build a PanelLinks from.
    const auto showSettings = [show = shell.showSettings](SettingsPage page) { show(page); };
    // Pages that need just a few references are filled in place, the larger ones by their helpers.
    // The nested braces follow the same rule of declared field order.
    return {.defaults = services.defaults(),
            .accounts = accountsSettings(services, shell),
            .general = generalSettings(services),
            .language = {.defaults = services.defaults(), .relaunch = shell.relaunch},
            .notch = notchSettings(services, shell.animator),
            .sections = {.pages = services.pages(), .weather = services.weather(), .clock = services.clock()},
            .notifications = {.tasks = services.taskTracker(), .mirror = services.notificationMirror()},
            .keyboard = keyboardSettings(services),
            .agents = agentsSettings(services, shell),
            .chat = {.providers = services.model(), .showSettings = showSettings},
            .shelf = {.shelf = services.shelf(), .defaults = services.defaults(), .workspace = *platform.workspace},
            .clipboard = {.clipboard = services.clipboard(),
                          .defaults = services.defaults(),
                          .applications = *platform.appDirectory},
            .batteries = {.companions = services.companionBatteries(),
                          .accessories = services.accessoryBatteries(),
                          .store = services.batteries(),
                          .clock = services.clock()},
            .access = accessSettings(services, shell)};
}

WidgetContexts widgets(AppServices& services, NotchPanelController& panel, const ViewShell& shell) {
    // Lives until this function returns, which is enough because the helpers take objects or
    // copies out of it.
    const PanelLinks links{services, panel, shell};
    Animator& animator = shell.animator;
    // The system, controls and high alert contexts are filled by position, so argument order
    // matters: high alert takes the clock before the animator.
    return {.agents = agents(links),
            .music = music(links),
            .timer = timer(links),
            .calendar = calendar(links),
            .sessions = sessions(links),
            .chat = chat(links),
            .system = SystemContext{services.systemMonitor(), animator},
            .notifications = notifications(links),
            .reminders = reminders(links),
            .notes = notes(links),
            .clipboard = clipboard(links),
            .controls = ControlsContext{services.systemControls(), animator},
            .highAlert = HighAlertContext{services.highAlert(), services.clock(), animator},
            .battery = battery(links),
            .weather = weather(links),
            .shelf = shelf(links)};
}

// Takes neither a panel nor a shell, so it can be called before either exists. The stores are
// those the widgets and settings use, so a change made in the first-launch window reaches them
// without being copied over.
OnboardingServices onboarding(AppServices& services) {
    PlatformServices& platform = services.platform();
    return {.defaults = services.defaults(),
            .providers = services.model(),
            .accounts = services.accounts(),
            .providerIcons = services.providerIcons(),
            .claudeUsage = services.claudeUsage(),
            .taskTracker = services.taskTracker(),
            .calendar = services.calendar(),
            .reminders = services.reminders(),
            .clipboard = services.clipboard(),
            .spotify = services.spotify(),
            .pool = services.generalPool(),
            .accessibility = *platform.accessibility,
            .applications = *platform.appDirectory,
            .workspace = *platform.workspace};
}

}  // namespace kelto::ViewContexts
