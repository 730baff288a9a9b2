#pragma once

#include "core/Defaults.h"
#include "model/pages/PageEditing.h"
#include "model/panel/NotchCardState.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelFocus.h"
#include "model/panel/NotchPanelHover.h"
#include "model/panel/NotchPanelPins.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/panel/NotchPanelScrolling.h"
#include "model/panel/PanelWindow.h"
#include "support/ServicesFixture.h"

#include <optional>

namespace kelto::test {

// A panel window without content, one of the program's made-up windows: a
// tool window, so focus never goes back to it.
class FakePanelWindow : public PanelWindow {
public:
    FakePanelWindow(FakeApplicationWindows& windows, quint64 id) : m_windows(windows), m_id(id) {}
    ~FakePanelWindow() override { m_windows.remove(m_id); }

    quint64 windowId() const override { return m_placed ? m_id : 0; }
    bool shown() const override { return m_windows.visible(m_id); }
    qreal opacity() const override { return m_opacity; }
    void setOpacity(qreal opacity) override { m_opacity = opacity; }
    QRectF frame() const override { return m_frame; }
    void raise() override {
        if (!m_placed)
            opacityWhenFirstShown = m_opacity;
        m_placed = true;
        m_windows.place({.id = m_id, .visible = true}, m_frame);
    }
    void hide() { m_windows.setVisible(m_id, false); }
    void setFrame(const QRectF& frame, bool animated) override {
        m_frame = frame.toAlignedRect();
        m_windows.setFrame(m_id, m_frame);
        lastFrameAnimated = animated;
        ++frames;
    }
    void clearContentFocus() override { ++clearedResponders; }
    bool hasIncomingDrag() const override { return incomingDrag; }
    void setHiddenFromCapture(bool hidden) override { hiddenFromCapture = hidden; }
    QImage snapshot() override {
        QImage image(m_frame.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    }

    void sendMouse(QPointF point, bool down) override { sentMouse.append({point, down}); }

    // How opaque the window was when it was first put on the screen.
    std::optional<qreal> opacityWhenFirstShown;
    bool lastFrameAnimated = false;
    int frames = 0;
    int clearedResponders = 0;
    bool incomingDrag = false;
    bool hiddenFromCapture = false;
    QList<std::pair<QPointF, bool>> sentMouse;  // point, down

private:
    FakeApplicationWindows& m_windows;
    const quint64 m_id;
    bool m_placed = false;
    qreal m_opacity = 1;
    QRectF m_frame;
};

// The program's panel controller over fake platform services, on one
// 1920 × 1080 display (menu bar 25 px), shown and past its warm-up.
// Positions given to the helpers are y-up, as the controller's.
class PanelFixture {
public:
    PanelFixture();

    ServicesFixture& services() { return m_services; }
    NotchPanelController& controller() { return *m_controller; }
    NotchChrome& chrome();
    NotchCardState& card();
    Defaults& defaults() { return m_services.defaults(); }
    FakePanelWindow& window() { return *m_window; }
    PageEditing& editing() { return m_controller->pageEditing(); }
    FakeGlobalInput& input() { return m_services.fakes().globalInput(); }
    FakeHaptics& haptics() { return m_services.fakes().haptics(); }
    FakeProcessActivities& activities() { return m_services.fakes().processActivities(); }
    FakeWindowFocus& focus() { return m_services.fakes().windowFocus(); }
    FakeApplicationWindows& ownWindows() { return m_services.fakes().applicationWindows(); }
    FakeDragPasteboard& pasteboard() { return m_services.fakes().dragPasteboard(); }

    // The pointer moves to (or, with the button held, drags to) `p`.
    void moveTo(QPointF p);
    void press(QPointF p);
    void release(QPointF p);
    QPointF qt(QPointF yUp) const;
    QPointF triggerCentre();
    QPointF farAway() const { return {100, 100}; }
    // The open delay, on the fixture's manual clock.
    static constexpr double openDelay = 0.05;
    // Moves the clock by the open delay, or by `seconds`.
    void passOpenDelay(double seconds = openDelay);

private:
    ServicesFixture m_services;
    NotchPanelController* m_controller = nullptr;
    FakePanelWindow* m_window = nullptr;
};

}  // namespace kelto::test
