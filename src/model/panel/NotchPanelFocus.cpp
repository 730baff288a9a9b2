/*
 * Moves the keyboard to the panel and back to whoever had it. take() stores the previous holder
 * and activates the panel; giveBack() empties that store and activates a window only if the panel
 * still has the keyboard. The request stands from take() until giveBack() or forget(), and while
 * it does applicationActivated() may activate the panel again.
 */
#include "model/panel/NotchPanelFocus.h"

#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelHover.h"
#include "model/panel/NotchPanelPins.h"
#include "model/panel/NotchPanelSurface.h"
#include "platform/WindowFocus.h"

#include <algorithm>

namespace kelto {

NotchPanelFocus::NotchPanelFocus(NotchChrome& chrome, NotchPanelPins& pins, NotchPanelHover& hover,
                                 NotchPanelSurface& surface, WindowFocus& windowFocus, ApplicationWindows& ownWindows)
    : m_chrome(chrome), m_pins(pins), m_hover(hover), m_surface(surface), m_windowFocus(windowFocus),
      m_ownWindows(ownWindows) {}

// A focus change now would break a drag or a press under way.
bool NotchPanelFocus::pointerBusy() const { return m_chrome.drag().inProgress() || m_surface.buttonHeld(); }

bool NotchPanelFocus::popupOpen() const {
    return std::ranges::any_of(m_ownWindows.windows(),
                               [](const ApplicationWindow& window) { return window.popup && window.visible; });
}

void NotchPanelFocus::take() {
    if (m_pins.heldWithoutKeyboard() || m_hover.warmingUp() || m_chrome.card().presenting())
        return;
    if (pointerBusy() || popupOpen() || !m_surface.visible())
        return;
    // Already there: the remembered holder and the request stay as they are.
    if (m_surface.hasKeyboard() && m_surface.applicationActive())
        return;
    // Before activating, because afterwards the panel itself would be found as the holder.
    rememberPrevious();
    m_requested = true;
    activatePanel();
}

void NotchPanelFocus::rememberPrevious() {
    // The first holder is kept until it is used or forgotten, so repeated takes do not replace it.
    if (m_previousApp || m_previousOwnWindow)
        return;
    // If the panel itself has the focus nothing is remembered, and the desktop's active window is
    // not asked for either.
    if (const quint64 key = m_ownWindows.focusWindow(); key != 0) {
        if (key != m_surface.windowId())
            m_previousOwnWindow = key;
    } else if (const quint64 active = m_windowFocus.activeWindow(); active != 0) {
        m_previousApp = active;
    }
}

void NotchPanelFocus::activatePanel() { m_surface.activate(); }

void NotchPanelFocus::giveBack() {
    // The request ends even when the pointer is busy, but the remembered holder then stays for a
    // later call.
    m_requested = false;
    if (pointerBusy() || !m_surface.window())
        return;
    // Copied and cleared before the keyboard check, so an old holder cannot turn up at the next
    // opening.
    const std::optional<quint64> app = m_previousApp;
    const quint64 remembered = m_previousOwnWindow;
    m_previousApp.reset();
    m_previousOwnWindow = 0;
    if (!m_surface.hasKeyboard())
        return;
    if (const quint64 own = focusReturnWindow(m_surface.windowId(), remembered, 0, 0, m_ownWindows.windows())) {
        m_ownWindows.activate(own);
        return;
    }
    // The window may have closed while the card was open.
    if (app && m_windowFocus.exists(*app))
        m_windowFocus.activate(*app);
}

void NotchPanelFocus::releaseKeyboard() {
    PanelWindow* window = m_surface.window();
    if (!window)
        return;
    if (m_chrome.cardOpen()) {
        if (!m_chrome.card().typing())
            window->clearContentFocus();
    } else {
        giveBack();
    }
}

void NotchPanelFocus::forget() {
    m_requested = false;
    forgetPrevious();
}

void NotchPanelFocus::forgetPrevious() {
    m_previousApp.reset();
    m_previousOwnWindow = 0;
}

void NotchPanelFocus::applicationActivated() {
    if (!m_requested || !m_chrome.cardOpen())
        return;
    if (m_chrome.card().presenting() || m_hover.warmingUp() || pointerBusy() || popupOpen())
        return;
    // Only the activation is repeated; what take() remembered stays.
    activatePanel();
}

quint64 NotchPanelFocus::focusReturnWindow(quint64 panel, quint64 remembered, quint64 key, quint64 main,
                                           const QList<ApplicationWindow>& windows) {
    auto usable = [panel](const ApplicationWindow& window) {
        return window.id != 0 && window.id != panel && window.visible && !window.minimized && window.ordinary;
    };
    // An id of 0 means no candidate and is never usable. With panel 7, remembered 3 and windows 7,
    // 3 and 5, the answer is 3; if 3 is minimised, the search below skips 7 and gives 5.
    for (const quint64 candidate : {key, main, remembered}) {
        const auto found = std::ranges::find(windows, candidate, &ApplicationWindow::id);
        if (found != windows.end() && usable(*found))
            return candidate;
    }
    const auto first = std::ranges::find_if(windows, usable);
    return first != windows.end() ? first->id : 0;
}

}  // namespace kelto
