/*
 * Builds a ready notch panel in one constructor. A single fixed display and the fakes' services
 * are bundled for the controller, which is then shown with a BenchWindow and taken through its
 * warm-up by handling events, so a benchmark can use the panel as soon as the constructor returns.
 */
#include "BenchPanel.h"
#include "BenchWindow.h"

#include "model/panel/NotchPanelHover.h"
#include "model/shell/Prefs.h"

#include <QCoreApplication>

namespace kelto::bench {

BenchPanel::BenchPanel() {
    Prefs::registerDefaults(defaults);
    NotchDisplay display;
    display.frame = QRectF(0, 0, 1920, 1080);
    display.visibleFrame = QRectF(0, 0, 1920, 1055);
    display.id = 1;
    displays.setFixed({display}, display.frame);
    const NotchPanelServices services{.defaults = defaults,
                                      .displays = displays,
                                      .clock = clock,
                                      .frames = frames,
                                      .pageEditing = editing,
                                      .haptics = haptics,
                                      .input = fakes.globalInput(),
                                      .cursor = fakes.cursorControl(),
                                      .windowFocus = fakes.windowFocus(),
                                      .ownWindows = fakes.applicationWindows(),
                                      .dragPasteboard = fakes.dragPasteboard(),
                                      .windowHints = fakes.panelWindowHints(),
                                      .activities = fakes.processActivities(),
                                      .desktopMotion = fakes.desktopMotion(),
                                      .pages = pages,
                                      .arrangeDrag = arrangeDrag,
                                      .arrangeTargets = arrangeTargets,
                                      .dragOut = dragOut};
    // The controller is the last member declared, so it is destroyed before the members it is
    // given here.
    controller = std::make_unique<NotchPanelController>(NotchPlacement::Center, std::nullopt, NotchTrigger{},
                                                        services);
    controller->hover().setWarmUpDurations(0, 0);
    controller->show(
        [this](NotchPanelController&) { return std::make_unique<BenchWindow>(fakes.applicationWindows()); });
    // The loop has no time limit: the constructor returns only once handling events has ended the
    // warm-up.
    while (controller->hover().warmingUp())
        QCoreApplication::processEvents();
}

}  // namespace kelto::bench
