/*
 * Keeps the windows in a map and their ids in a separate list, because the map sorts by id and
 * would lose the order of adding. Visibility changes go through place(), which takes the focus
 * from a window that becomes hidden.
 */
#include "platform/fake/FakeApplicationWindows.h"

namespace kelto {

QList<ApplicationWindow> FakeApplicationWindows::windows() const {
    QList<ApplicationWindow> list;
    for (const quint64 id : m_order)
        list.append(m_windows.value(id).window);
    return list;
}

bool FakeApplicationWindows::windowAt(QPointF qtPoint) const {
    for (const Placed& placed : m_windows)
        if (placed.window.visible && placed.frame.contains(qtPoint))
            return true;
    return false;
}

void FakeApplicationWindows::activate(quint64 window) {
    if (!m_windows.contains(window))
        return;
    // Recorded before the visibility check, so activating a hidden window is listed though neither
    // focus nor active state changes.
    m_activations.append(window);
    if (!m_windows.value(window).window.visible)
        return;
    // The focus moves first, so a listener to activeChanged already sees the new focus window.
    setFocusWindow(window);
    setActive(true);
}

void FakeApplicationWindows::place(const ApplicationWindow& window, const QRectF& frame) {
    // Placing a known window keeps its position: 5, 3, then 5 again leaves the order 5, 3.
    if (!m_windows.contains(window.id))
        m_order.append(window.id);
    m_windows.insert(window.id, {window, frame});
    if (!window.visible && m_focus == window.id)
        setFocusWindow(0);
}

void FakeApplicationWindows::setVisible(quint64 window, bool visible) {
    if (!m_windows.contains(window))
        return;
    Placed placed = m_windows.value(window);
    placed.window.visible = visible;
    place(placed.window, placed.frame);
}

void FakeApplicationWindows::setFrame(quint64 window, const QRectF& frame) {
    if (m_windows.contains(window))
        m_windows[window].frame = frame;
}

void FakeApplicationWindows::remove(quint64 window) {
    m_windows.remove(window);
    m_order.removeAll(window);
    if (m_focus == window)
        setFocusWindow(0);
}

void FakeApplicationWindows::setActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT activeChanged(active);
}

void FakeApplicationWindows::setFocusWindow(quint64 window) {
    if (m_focus == window)
        return;
    m_focus = window;
    Q_EMIT focusWindowChanged();
}

}  // namespace kelto
