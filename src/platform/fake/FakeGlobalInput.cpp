/*
 * Keeps one pointer location, button set and modifier set, which each simulated action updates
 * before anything is emitted. An event therefore carries the state after the action: a left press
 * includes the left button, its release no longer does. Stopping silences events but keeps the
 * state, so a later start goes on from there.
 */
#include "platform/fake/FakeGlobalInput.h"

namespace kelto {

void FakeGlobalInput::start() {
    if (!m_available || m_started)
        return;
    m_started = true;
    ++m_startCount;
}

void FakeGlobalInput::moveTo(QPointF location) {
    m_location = location;
    report(motionKind(m_buttons));
}

void FakeGlobalInput::notePointer(QPointF location) {
    // A location already known is not a move, so repeating it emits nothing.
    if (location != m_location)
        moveTo(location);
}

void FakeGlobalInput::press(Qt::MouseButton button, QPointF location) {
    Q_ASSERT(button == Qt::LeftButton || button == Qt::RightButton);
    m_location = location;
    m_buttons |= button;
    report(button == Qt::LeftButton ? PointerEventKind::LeftDown : PointerEventKind::RightDown);
}

void FakeGlobalInput::release(Qt::MouseButton button, QPointF location) {
    Q_ASSERT(button == Qt::LeftButton || button == Qt::RightButton);
    m_location = location;
    m_buttons &= ~Qt::MouseButtons(button);
    report(button == Qt::LeftButton ? PointerEventKind::LeftUp : PointerEventKind::RightUp);
}

void FakeGlobalInput::setModifiers(Qt::KeyboardModifiers modifiers) {
    if (modifiers == m_modifiers)
        return;
    m_modifiers = modifiers;
    if (m_started)
        Q_EMIT modifiersChanged(modifiers);
}

void FakeGlobalInput::report(PointerEventKind kind) {
    if (m_started)
        Q_EMIT pointerEvent(kind, m_location, m_buttons);
}

}  // namespace kelto
