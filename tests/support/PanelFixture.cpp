#include "support/PanelFixture.h"

#include "model/panel/NotchChrome.h"
#include "model/shell/Prefs.h"
#include "platform/Platform.h"

#include <QTest>

namespace kelto::test {

namespace {
const QRectF kScreen(0, 0, 1920, 1080);
}

PanelFixture::PanelFixture() {
    m_defaults = std::make_unique<Defaults>(m_home.path("defaults.json"), QStringList{"kelto"});
    Prefs::registerDefaults(*m_defaults);
    m_defaults->set(QStringLiteral("notchOpenDelay"), 0.05);
    Platform::install<GlobalInput>(m_input);
    Platform::install<Haptics>(m_haptics);
    Platform::install<ProcessActivities>(m_activities);
    Platform::install<WindowFocus>(m_focus);
    Platform::install<DragPasteboard>(m_pasteboard);
    Platform::install<CursorControl>(m_cursor);
    NotchDisplay display;
    display.frame = kScreen;
    display.visibleFrame = QRectF(0, 0, 1920, 1055);
    display.id = 7;
    m_displays.setFixed({display}, kScreen);
    m_controller = std::make_unique<NotchPanelController>(NotchPlacement::Center, std::nullopt, NotchTrigger{},
                                                          *m_defaults, m_displays, m_clock, m_editing);
    m_controller->setWarmUpDurations(0, 0);
    m_controller->show([this](NotchPanelController&) {
        auto window = std::make_unique<FakePanelWindow>();
        m_window = window.get();
        return window;
    });
    QTRY_VERIFY(!m_controller->warmingUp());
    QCoreApplication::processEvents();
}

PanelFixture::~PanelFixture() {
    m_controller.reset();
    Platform::clear();
}

NotchChrome& PanelFixture::chrome() { return m_controller->chrome(); }

QPointF PanelFixture::qt(QPointF p) const { return {p.x(), kScreen.height() - p.y()}; }

void PanelFixture::moveTo(QPointF p) { m_input->moveTo(qt(p)); }
void PanelFixture::press(QPointF p) { m_input->press(Qt::LeftButton, qt(p)); }
void PanelFixture::release(QPointF p) { m_input->release(Qt::LeftButton, qt(p)); }

QPointF PanelFixture::triggerCentre() { return m_controller->triggerZone().center(); }

}  // namespace kelto::test
