/*
 * Changes the active window and signals only real changes, with 0 meaning none.
 */
#include "platform/fake/FakeWindowFocus.h"

namespace kelto {

void FakeWindowFocus::activate(quint64 window) {
    if (!exists(window))
        return;
    // Recorded even if the window is already active, when no signal follows.
    m_activations.append(window);
    setActiveWindow(window);
}

void FakeWindowFocus::setActiveWindow(quint64 window) {
    if (window == m_active)
        return;
    m_active = window;
    Q_EMIT activeWindowChanged();
}

void FakeWindowFocus::closeWindow(quint64 window) {
    m_windows.remove(window);
    if (m_active == window)
        setActiveWindow(0);
}

}  // namespace kelto
