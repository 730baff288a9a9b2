/*
 * Wires a panel controller to the Linux backends and the models held as members, then gives it a
 * real window on request. The constructor registers the settings and makes the controller; show()
 * makes the window and the event filter and waits until the panel is ready. end() takes these down
 * in reverse while the members they use still exist, and the destructor calls it too.
 */
#include "support/LivePanel.h"

#include "core/Clock.h"
#include "core/settings/RawDefaults.h"
#include "model/panel/NotchPanelHover.h"
#include "model/shell/Prefs.h"
#include "platform/linux/LinuxPlatform.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QTest>

namespace kelto::test {

namespace {

// The program's registered settings with a short open delay, so a pointer
// resting on the notch opens the card quickly.
Defaults& registered(Defaults& defaults) {
    // Returns the object it was given, so the settings can be registered inside the services
    // initializer, before the controller is made.
    Prefs::registerDefaults(defaults);
    RawDefaults(defaults).set(QStringLiteral("notchOpenDelay"), 0.1);
    return defaults;
}

}  // namespace

// Members are built in the order the class declares them: home before the settings file inside it,
// and platform before the members that dereference its services.
LivePanel::LivePanel()
    : platform(makeLinuxPlatform(QDBusConnection::sessionBus())),
      defaults(home.path("defaults.json"), plainCommandLine) {
    const NotchPanelServices services{.defaults = registered(defaults),
                                      .displays = displays,
                                      .clock = Clock::system(),
                                      .frames = frames,
                                      .pageEditing = editing,
                                      .haptics = haptics,
                                      .input = *platform.globalInput,
                                      .cursor = *platform.cursorControl,
                                      .windowFocus = *platform.windowFocus,
                                      .ownWindows = *platform.applicationWindows,
                                      .dragPasteboard = *platform.dragPasteboard,
                                      .windowHints = *platform.panelWindowHints,
                                      .activities = activities,
                                      .desktopMotion = *platform.desktopMotion,
                                      .pages = pages,
                                      .arrangeDrag = arrangeDrag,
                                      .arrangeTargets = arrangeTargets,
                                      .dragOut = dragOut};
    controller =
        std::make_unique<NotchPanelController>(NotchPlacement::Center, std::nullopt, NotchTrigger{}, services);
    // Set before show(), which waits for the warm-up to end.
    controller->hover().setWarmUpDurations(10, 10);
}

LivePanel::~LivePanel() { end(); }

bool LivePanel::show() {
    controller->show([this](NotchPanelController& shown) {
        auto made = std::make_unique<NotchPanelWindow>(
            shown, NotchViewServices{.pages = pages, .alerts = alerts, .mirror = mirror, .animator = animator});
        // Ownership leaves with the returned pointer, so this is only a borrowed one.
        window = made.get();
        events = std::make_unique<NotchEventFilter>(shown, *made);
        // Installed on the application, the filter sees the events of all objects in its thread,
        // not just those of the window.
        QCoreApplication::instance()->installEventFilter(events.get());
        return made;
    });
    // The window is still null if the controller never called the factory, and then nothing is
    // waited for.
    return window && QTest::qWaitForWindowExposed(window) &&
           QTest::qWaitFor([this] { return !controller->hover().warmingUp(); });
}

void LivePanel::end() {
    // The filter was made from the controller and the window, so it goes before them. A second
    // call finds empty pointers and does nothing.
    events.reset();
    controller.reset();
    window = nullptr;
}

// Only a rectangle is converted, so the point travels as one of zero size, whose top left corner
// is the point itself.
QPointF LivePanel::qt(QPointF yUp) const { return displays.toQt(QRectF(yUp, QSizeF(0, 0))).topLeft(); }

}  // namespace kelto::test
