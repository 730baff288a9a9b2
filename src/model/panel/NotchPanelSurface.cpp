#include "model/panel/NotchPanelSurface.h"

#include "model/panel/NotchDisplays.h"
#include "platform/GlobalInput.h"
#include "platform/PanelWindowHints.h"

#include <QGuiApplication>
#include <QWindow>

namespace kelto {

NotchPanelSurface::NotchPanelSurface(GlobalInput& input, NotchDisplays& displays, PanelWindowHints& hints)
    : m_input(input), m_displays(displays), m_hints(hints) {}

NotchPanelSurface::~NotchPanelSurface() = default;

void NotchPanelSurface::setWindow(std::unique_ptr<PanelWindow> window) { m_window = std::move(window); }

void NotchPanelSurface::destroyWindow() { m_window.reset(); }

bool NotchPanelSurface::visible() const { return m_window && m_window->nativeWindow()->isVisible(); }

bool NotchPanelSurface::opaque() const { return m_window && m_window->nativeWindow()->opacity() > 0; }

bool NotchPanelSurface::isKey() const {
    return m_window && QGuiApplication::focusWindow() == m_window->nativeWindow();
}

QRectF NotchPanelSurface::frame() const {
    if (!m_window)
        return {};
    return m_displays.toYUp(QRectF(m_window->nativeWindow()->geometry()));
}

QPointF NotchPanelSurface::pointerLocation() const { return m_displays.toYUp(m_input.pointerLocation()); }

bool NotchPanelSurface::buttonHeld() const { return m_input.pressedButtons() != Qt::NoButton; }

bool NotchPanelSurface::pointerOverOwnWindow() const {
    return QGuiApplication::topLevelAt(m_input.pointerLocation().toPoint()) != nullptr;
}

bool NotchPanelSurface::compositing() const { return m_hints.compositing(); }

void NotchPanelSurface::applyWindowHints(quint64 window) { m_hints.applyPanelHints(window); }

void NotchPanelSurface::setInputRegion(quint64 window, const QRegion& region) {
    m_hints.setInputRegion(window, region);
}

}  // namespace kelto
