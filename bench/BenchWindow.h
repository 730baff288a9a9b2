/*
 * Stands in for a real panel window: it keeps the last frame, passes frame changes and raises on
 * to the fake window list under one fixed id, and answers other calls with constants or does
 * nothing.
 */
#pragma once

#include "model/panel/PanelWindow.h"
#include "platform/fake/FakeApplicationWindows.h"

namespace kelto::bench {

// A shown panel window without content.
class BenchWindow : public PanelWindow {
public:
    explicit BenchWindow(FakeApplicationWindows& windows) : m_windows(windows) {}

    quint64 windowId() const override { return id; }
    bool shown() const override { return true; }
    qreal opacity() const override { return 1; }
    void setOpacity(qreal) override {}
    QRectF frame() const override { return m_frame; }
    // Before the first setFrame this places an empty rectangle.
    void raise() override { m_windows.place({.id = id, .visible = true}, m_frame); }
    // The flag is ignored: the frame holds at once, here and in the fake list.
    void setFrame(const QRectF& frame, bool) override {
        m_frame = frame;
        m_windows.setFrame(id, frame);
    }
    void clearContentFocus() override {}
    bool hasIncomingDrag() const override { return false; }
    void setHiddenFromCapture(bool) override {}
    QImage snapshot() override { return {}; }
    void sendMouse(QPointF, bool) override {}

    static constexpr quint64 id = 1;

private:
    FakeApplicationWindows& m_windows;
    QRectF m_frame;
};

}  // namespace kelto::bench
