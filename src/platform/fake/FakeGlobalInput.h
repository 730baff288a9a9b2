#pragma once

#include "platform/GlobalInput.h"

namespace kelto {

// Global input driven by hand. The state always follows what the test does;
// events are emitted only while the fake is started, as a real monitor
// reports nothing while stopped.
class FakeGlobalInput : public GlobalInput {
    Q_OBJECT

public:
    bool isAvailable() const override { return m_available; }
    void start() override;
    void stop() override { m_started = false; }
    QPointF pointerLocation() const override { return m_location; }
    Qt::MouseButtons pressedButtons() const override { return m_buttons; }
    Qt::KeyboardModifiers modifiers() const override { return m_modifiers; }
    void notePointer(QPointF location) override;
    void refreshPointer() override { ++m_refreshes; }

    // Unavailable input never starts.
    void setAvailable(bool available) { m_available = available; }
    bool isStarted() const { return m_started; }
    int startCount() const { return m_startCount; }
    int refreshCount() const { return m_refreshes; }

    // A move (or a drag, with a button held) to `location`.
    void moveTo(QPointF location);
    // A press or release of the left or right button at `location`.
    void press(Qt::MouseButton button, QPointF location);
    void release(Qt::MouseButton button, QPointF location);
    // Reports the new modifiers when they differ from the held ones.
    void setModifiers(Qt::KeyboardModifiers modifiers);

private:
    void report(PointerEventKind kind);

    bool m_available = true;
    bool m_started = false;
    int m_startCount = 0;
    int m_refreshes = 0;
    QPointF m_location;
    Qt::MouseButtons m_buttons;
    Qt::KeyboardModifiers m_modifiers;
};

}  // namespace kelto
