#pragma once

#include "core/Defaults.h"
#include "core/FrameClock.h"
#include "model/alerts/AlertCenter.h"
#include "model/alerts/AlertScheduler.h"
#include "model/alerts/NotificationMirror.h"
#include "model/pages/ArrangeDrag.h"
#include "model/pages/ArrangeTargets.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "model/pages/WidgetOffers.h"
#include "model/panel/DragOut.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchPanelController.h"
#include "model/shell/HapticFeedback.h"
#include "platform/PlatformServices.h"
#include "platform/fake/FakeProcessActivities.h"
#include "support/TestHome.h"
#include "ui/kit/Animator.h"
#include "ui/panel/NotchEventFilter.h"
#include "ui/panel/NotchPanelWindow.h"

#include <QPointF>

#include <memory>

namespace kelto::test {

// The notch panel over the Linux backends, in a fresh home with the
// program's registered settings and a short open delay, for the tests that
// drive its real window on the virtual X server. The controller is made at
// once, the window by show(), so a test can wire the panel first.
class LivePanel {
public:
    LivePanel();
    ~LivePanel();

    // Shows the panel's window and lets its warm-up end; false when either
    // did not happen in time.
    bool show();
    // Ends the panel and its window before the rest, so a store the test
    // wired into it can go next.
    void end();

    // A point in the panel's coordinates (y up) in Qt's.
    QPointF qt(QPointF yUp) const;

    TestHome home;
    PlatformServices platform;
    FakeProcessActivities activities;
    FrameClock frames;
    Animator animator{frames, Clock::system()};
    Defaults defaults;
    HapticFeedback haptics{defaults, *platform.haptics};
    WidgetOffers offers;
    PageEditing editing{offers};
    NotchPages pages{defaults, editing, offers};
    ArrangeDrag arrangeDrag;
    ArrangeTargets arrangeTargets;
    DragOut dragOut;
    AlertScheduler alertScheduler{Clock::system()};
    AlertCenter alerts{alertScheduler, haptics};
    NotificationMirror mirror{defaults, Clock::system(), alerts, *platform.notificationMonitor, nullptr};
    NotchDisplays displays{*platform.displayList};
    std::unique_ptr<NotchPanelController> controller;
    std::unique_ptr<NotchEventFilter> events;
    NotchPanelWindow* window = nullptr;
};

}  // namespace kelto::test
