#pragma once

// The notch panel's controller over fake platform services on one
// 1920 × 1080 display, shown and past its warm-up, with a window that has
// no content: what the benchmarks of the panel and its views drive.
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/FrameClock.h"
#include "model/alerts/AlertCenter.h"
#include "model/alerts/AlertScheduler.h"
#include "model/alerts/NotificationMirror.h"
#include "model/pages/ArrangeDrag.h"
#include "model/pages/ArrangeTargets.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "model/panel/DragOut.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchPanelController.h"
#include "model/shell/HapticFeedback.h"
#include "platform/fake/FakePlatform.h"

#include <QTemporaryDir>

#include <memory>

namespace kelto::bench {

struct BenchPanel {
    QTemporaryDir home;
    Defaults defaults{home.filePath(QStringLiteral("defaults.json")), QStringList{QStringLiteral("kelto")}};
    FakePlatform fakes;
    FakeGlobalInput* input = &fakes.globalInput();
    HapticFeedback haptics{defaults, fakes.haptics()};
    ManualClock clock;
    FrameClock frames{clock};
    NotchDisplays displays{fakes.displayList()};
    WidgetOffers offers;
    PageEditing editing{offers};
    NotchPages pages{defaults, editing, offers};
    ArrangeDrag arrangeDrag;
    ArrangeTargets arrangeTargets;
    DragOut dragOut;
    AlertScheduler alertScheduler{clock};
    AlertCenter alerts{alertScheduler, haptics};
    NotificationMirror mirror{defaults, clock, alerts, fakes.notificationMonitor(), nullptr};
    std::unique_ptr<NotchPanelController> controller;

    BenchPanel();
};

}  // namespace kelto::bench
