#include "model/panel/NotchPanelFocus.h"

#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelHover.h"
#include "model/panel/NotchPanelPins.h"
#include "model/panel/NotchPanelSurface.h"
#include "platform/WindowFocus.h"

#include <QGuiApplication>

namespace kelto {

NotchPanelFocus::NotchPanelFocus(NotchChrome& chrome, NotchPanelPins& pins, NotchPanelHover& hover,
                                 NotchPanelSurface& surface, WindowFocus& windowFocus)
    : m_chrome(chrome), m_pins(pins), m_hover(hover), m_surface(surface), m_windowFocus(windowFocus) {}

// A focus change now would break a drag or a press under way.
bool NotchPanelFocus::pointerBusy() const { return m_chrome.drag().inProgress() || m_surface.buttonHeld(); }

void NotchPanelFocus::take() {
    if (m_pins.heldWithoutKeyboard() || m_hover.warmingUp() || m_chrome.card().presenting())
        return;
    if (pointerBusy() || !m_surface.visible())
        return;
    const bool applicationActive = QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (m_surface.isKey() && applicationActive)
        return;
    rememberPrevious();
    m_requested = true;
    activatePanel();
}

void NotchPanelFocus::rememberPrevious() {
    if (m_previousApp || m_previousKeyWindow)
        return;
    QWindow* key = QGuiApplication::focusWindow();
    if (key) {
        if (key != m_surface.window()->nativeWindow())
            m_previousKeyWindow = key;
    } else if (const quint64 active = m_windowFocus.activeWindow(); active != 0) {
        m_previousApp = active;
    }
}

void NotchPanelFocus::activatePanel() {
    QWindow* panel = m_surface.window()->nativeWindow();
    panel->raise();
    panel->requestActivate();
}

void NotchPanelFocus::giveBack() {
    m_requested = false;
    if (pointerBusy() || !m_surface.window())
        return;
    const std::optional<quint64> app = m_previousApp;
    QWindow* remembered = m_previousKeyWindow.data();
    m_previousApp.reset();
    m_previousKeyWindow.clear();
    if (!m_surface.isKey())
        return;
    QList<QWindow*> ordered;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        ordered.append(window);
    QWindow* window = focusReturnWindow(m_surface.window()->nativeWindow(), remembered, nullptr, nullptr, ordered);
    if (window) {
        window->requestActivate();
        window->raise();
        return;
    }
    if (app && m_windowFocus.exists(*app))
        m_windowFocus.activate(*app);
}

void NotchPanelFocus::releaseKeyboard() {
    PanelWindow* window = m_surface.window();
    if (!window)
        return;
    if (m_chrome.cardOpen()) {
        if (!m_chrome.card().typing())
            window->clearFirstResponder();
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
    m_previousKeyWindow.clear();
}

void NotchPanelFocus::applicationActivated() {
    if (!m_requested || !m_chrome.cardOpen())
        return;
    if (m_chrome.card().presenting() || m_hover.warmingUp() || pointerBusy())
        return;
    activatePanel();
}

QWindow* NotchPanelFocus::focusReturnWindow(QWindow* panel, QWindow* remembered, QWindow* key, QWindow* main,
                                            const QList<QWindow*>& ordered) {
    auto usable = [panel](QWindow* window) {
        return window && window != panel && window->isVisible() && window->windowState() != Qt::WindowMinimized &&
               (window->type() == Qt::Window || window->type() == Qt::Dialog);
    };
    for (QWindow* candidate : {key, main, remembered})
        if (usable(candidate))
            return candidate;
    for (QWindow* candidate : ordered)
        if (usable(candidate))
            return candidate;
    return nullptr;
}

}  // namespace kelto
