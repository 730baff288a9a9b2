/*
 * Brings up the panel controller on one fixed display with a fake window, then turns y-up test
 * positions into pointer input. Everything the controller depends on is set before show(), and the
 * constructor runs the event loop until the warm-up is over.
 */
#include "support/PanelFixture.h"

#include "app/AppServices.h"
#include "model/panel/NotchPanelController.h"
#include "core/settings/RawDefaults.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchDisplays.h"

#include <QTest>

namespace kelto::test {

namespace {
const QRectF kScreen(0, 0, 1920, 1080);
}

PanelFixture::PanelFixture() {
    RawDefaults(m_services.defaults()).set(QStringLiteral("notchOpenDelay"), openDelay);
    AppServices& services = m_services.services();
    NotchDisplay display;
    display.frame = kScreen;
    // In y-up coordinates the missing 25 px, 1080 − 1055, are at the top.
    display.visibleFrame = QRectF(0, 0, 1920, 1055);
    display.id = 7;
    services.displays().setFixed({display}, kScreen);
    m_controller = &services.notchPanel();
    m_controller->hover().setWarmUpDurations(0, 0);
    m_controller->show([this](NotchPanelController&) {
        auto window = std::make_unique<FakePanelWindow>(ownWindows(), 0x5a1);
        // The controller takes ownership; this plain pointer is valid only as long as it keeps the
        // window.
        m_window = window.get();
        return window;
    });
    QTRY_VERIFY(!m_controller->hover().warmingUp());
    QCoreApplication::processEvents();
}

NotchChrome& PanelFixture::chrome() { return m_controller->chrome(); }
NotchCardState& PanelFixture::card() { return m_controller->chrome().card(); }

// Flips y for the fake input, which counts from the top: (100, 100) becomes (100, 980).
QPointF PanelFixture::qt(QPointF p) const { return {p.x(), kScreen.height() - p.y()}; }

void PanelFixture::moveTo(QPointF p) { input().moveTo(qt(p)); }
void PanelFixture::press(QPointF p) { input().press(Qt::LeftButton, qt(p)); }
void PanelFixture::release(QPointF p) { input().release(Qt::LeftButton, qt(p)); }

void PanelFixture::passOpenDelay(double seconds) { m_services.clock().advance(seconds); }

QPointF PanelFixture::triggerCentre() { return m_controller->placement().triggerZone().center(); }

}  // namespace kelto::test
