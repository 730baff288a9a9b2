#pragma once

#include "core/Clock.h"
#include "core/Defaults.h"
#include "model/pages/PageEditing.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/PanelWindow.h"
#include "platform/fake/FakeCursorControl.h"
#include "platform/fake/FakeDragPasteboard.h"
#include "platform/fake/FakeGlobalInput.h"
#include "platform/fake/FakeHaptics.h"
#include "platform/fake/FakeProcessActivities.h"
#include "platform/fake/FakeWindowFocus.h"
#include "support/TestHome.h"

#include <QWindow>

#include <memory>

namespace kelto::test {

// A panel window without content: a plain native window.
class FakePanelWindow : public PanelWindow {
public:
    QWindow* nativeWindow() override { return &m_window; }
    void orderFront() override { m_window.show(); }
    void setFrame(const QRectF& frame, bool animated) override {
        m_window.setGeometry(frame.toAlignedRect());
        lastFrameAnimated = animated;
        ++frames;
    }
    void clearFirstResponder() override { ++clearedResponders; }
    bool hasIncomingDrag() const override { return incomingDrag; }
    void setHiddenFromCapture(bool hidden) override { hiddenFromCapture = hidden; }

    bool lastFrameAnimated = false;
    int frames = 0;
    int clearedResponders = 0;
    bool incomingDrag = false;
    bool hiddenFromCapture = false;

private:
    QWindow m_window;
};

// A panel controller on one 1920 × 1080 display (menu bar 25 px) with fake
// platform services, shown and past its warm-up. Positions given to the
// helpers are y-up, as the controller's.
class PanelFixture {
public:
    PanelFixture();
    ~PanelFixture();

    NotchPanelController& controller() { return *m_controller; }
    NotchChrome& chrome();
    Defaults& defaults() { return *m_defaults; }
    FakePanelWindow& window() { return *m_window; }
    PageEditing& editing() { return m_editing; }
    FakeGlobalInput& input() { return *m_input; }
    FakeHaptics& haptics() { return *m_haptics; }
    FakeProcessActivities& activities() { return *m_activities; }
    FakeWindowFocus& focus() { return *m_focus; }
    FakeDragPasteboard& pasteboard() { return *m_pasteboard; }

    // The pointer moves to (or, with the button held, drags to) `p`.
    void moveTo(QPointF p);
    void press(QPointF p);
    void release(QPointF p);
    QPointF qt(QPointF yUp) const;
    QPointF triggerCentre();
    QPointF farAway() const { return {100, 100}; }

private:
    TestHome m_home;
    std::unique_ptr<Defaults> m_defaults;
    std::shared_ptr<FakeGlobalInput> m_input = std::make_shared<FakeGlobalInput>();
    std::shared_ptr<FakeHaptics> m_haptics = std::make_shared<FakeHaptics>();
    std::shared_ptr<FakeProcessActivities> m_activities = std::make_shared<FakeProcessActivities>();
    std::shared_ptr<FakeWindowFocus> m_focus = std::make_shared<FakeWindowFocus>();
    std::shared_ptr<FakeDragPasteboard> m_pasteboard = std::make_shared<FakeDragPasteboard>();
    std::shared_ptr<FakeCursorControl> m_cursor = std::make_shared<FakeCursorControl>();
    ManualClock m_clock;
    NotchDisplays m_displays;
    PageEditing m_editing;
    std::unique_ptr<NotchPanelController> m_controller;
    FakePanelWindow* m_window = nullptr;
};

}  // namespace kelto::test
