/*
 * Owns the panel window and answers questions about it and the pointer, mostly by forwarding to
 * the platform objects and turning Qt coordinates into y-up ones. Having no window is an ordinary
 * state: the queries then give false, 0 or an empty frame. The input region is remembered when
 * set, so that takesPointerAt() can be answered here.
 */
#include "model/panel/NotchPanelSurface.h"

#include "model/panel/NotchDisplays.h"
#include "platform/ApplicationWindows.h"
#include "platform/GlobalInput.h"
#include "platform/PanelWindowHints.h"

#include <QtMath>

namespace kelto {

NotchPanelSurface::NotchPanelSurface(GlobalInput& input, NotchDisplays& displays, PanelWindowHints& hints,
                                     ApplicationWindows& ownWindows)
    : m_input(input), m_displays(displays), m_hints(hints), m_ownWindows(ownWindows) {}

NotchPanelSurface::~NotchPanelSurface() = default;

void NotchPanelSurface::setWindow(std::unique_ptr<PanelWindow> window) { m_window = std::move(window); }

// reset() clears the pointer before it deletes the window, so code that runs during the
// destruction already sees no window.
void NotchPanelSurface::destroyWindow() { m_window.reset(); }

bool NotchPanelSurface::visible() const { return m_window && m_window->shown(); }

bool NotchPanelSurface::opaque() const { return m_window && m_window->opacity() > 0; }

bool NotchPanelSurface::hasKeyboard() const {
    const quint64 id = windowId();
    // The test for 0 keeps a missing window from matching a focus id of 0.
    return id != 0 && m_ownWindows.focusWindow() == id;
}

void NotchPanelSurface::activate() { m_ownWindows.activate(windowId()); }

quint64 NotchPanelSurface::windowId() const { return m_window ? m_window->windowId() : 0; }

bool NotchPanelSurface::applicationActive() const { return m_ownWindows.active(); }

QRectF NotchPanelSurface::frame() const {
    if (!m_window)
        return {};
    return m_displays.toYUp(m_window->frame());
}

QPointF NotchPanelSurface::pointerLocation() const { return m_displays.toYUp(m_input.pointerLocation()); }

bool NotchPanelSurface::buttonHeld() const { return m_input.pressedButtons() != Qt::NoButton; }

bool NotchPanelSurface::pointerOverOwnWindow() const {
    // Uses the raw Qt position, unlike pointerLocation(), which flips y.
    return m_ownWindows.windowAt(m_input.pointerLocation());
}

bool NotchPanelSurface::compositing() const { return m_hints.compositing(); }

void NotchPanelSurface::applyWindowHints(quint64 window) { m_hints.applyPanelHints(window); }

void NotchPanelSurface::setInputRegion(quint64 window, const QRegion& region) {
    // The copy outlives destroyWindow(); takesPointerAt() therefore checks visible() before
    // reading it.
    m_inputRegion = region;
    m_hints.setInputRegion(window, region);
}

void NotchPanelSurface::setBlurRegion(quint64 window, const QRegion& region) { m_hints.setBlurRegion(window, region); }

bool NotchPanelSurface::takesPointerAt(QPointF qtLocation) const {
    if (!visible())
        return false;
    // The pixel the pointer is on, as the window system picks the window.
    const QPointF local = qtLocation - m_window->frame().topLeft();
    // Floored, because truncation would pull positions just outside onto the edge: with the window
    // at x 100, a pointer at 99.6 is at local -0.4, which floors to -1 but truncates to 0.
    return m_inputRegion.contains(QPoint(qFloor(local.x()), qFloor(local.y())));
}

}  // namespace kelto
