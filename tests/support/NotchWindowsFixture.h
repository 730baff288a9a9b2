#pragma once

#include "app/AppModel.h"
#include "app/AppServices.h"
#include "app/AppWindows.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelHover.h"
#include "support/ServicesFixture.h"
#include "ui/panel/NotchPanelWindow.h"
#include "ui/panel/NotchView.h"

#include <QTest>

namespace kelto::test {

// The program's windows over fake services, the panel past its warm-up,
// its motion on the manual clock.
struct NotchWindowsFixture {
    ServicesFixture fixture;
    AppServices& services = fixture.services();
    AppWindows windows{services};
    NotchPanelController& panel = services.notchPanel();
    bool warmedUp = false;

    NotchWindowsFixture() {
        services.providerBoard().setUsageRound(ServicesFixture::quietUsageRound());
        services.startSequence().start();
        fixture.clock().advance(5.0);
        warmedUp = QTest::qWaitFor([this] { return !panel.hover().warmingUp(); });
        frames(60);
    }

    NotchView& view() { return dynamic_cast<NotchPanelWindow&>(*panel.panel()).notchView(); }
    // Runs `count` frames of a 60 Hz display.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            fixture.clock().advance(1.0 / 60);
            QCoreApplication::processEvents();
        }
    }
};

}  // namespace kelto::test
