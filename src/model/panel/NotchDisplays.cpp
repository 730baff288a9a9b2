/*
 * Keeps three things in step: the displays in y-up coordinates, their Qt rectangles and the
 * primary geometry that conversions turn on. reload() refills them from the display list at
 * construction and after its changes, until setFixed() puts a given list in their place.
 */
#include "model/panel/NotchDisplays.h"

#include "core/ScreenCoordinates.h"
#include "model/panel/NotchGeometry.h"

namespace kelto {

NotchDisplays::NotchDisplays(DisplayList& screens, QObject* parent) : QObject(parent), m_screens(screens) {
    // Filled before the constructor returns, so list() is usable at once; changed() is left out
    // because nobody can be connected yet.
    reload();
    connect(&m_screens, &DisplayList::changed, this, [this] {
        if (m_fixed)
            return;
        reload();
        Q_EMIT changed();
    });
}

QPointF NotchDisplays::toYUp(QPointF p) const { return ScreenCoordinates::toYUp(p, m_primaryGeometry); }

QRectF NotchDisplays::toYUp(const QRectF& r) const { return ScreenCoordinates::toYUp(r, m_primaryGeometry); }

QRectF NotchDisplays::toQt(const QRectF& r) const { return ScreenCoordinates::toQt(r, m_primaryGeometry); }

void NotchDisplays::setFixed(const QList<NotchDisplay>& displays, const QRectF& primaryGeometry) {
    m_fixed = true;
    m_displays = displays;
    m_primaryGeometry = primaryGeometry;
    // Has to follow both assignments: it walks the new displays and converts them with the new
    // primary geometry.
    keepQtGeometries();
    Q_EMIT changed();
}

// The primary geometry is written first because the conversions in the loop use it; without
// screens it becomes a null rectangle and the list stays empty. The fields for a camera housing
// keep their defaults.
QList<NotchDisplay> NotchDisplays::fromScreens(const QList<DisplayScreen>& screens, QRectF* primaryGeometry) {
    *primaryGeometry = screens.isEmpty() ? QRectF() : QRectF(screens.first().geometry);
    QList<NotchDisplay> displays;
    for (const DisplayScreen& screen : screens) {
        NotchDisplay display;
        display.frame = ScreenCoordinates::toYUp(QRectF(screen.geometry), *primaryGeometry);
        display.visibleFrame = ScreenCoordinates::toYUp(QRectF(screen.availableGeometry), *primaryGeometry);
        display.id = notchDisplayId(screen.name, screen.serialNumber);
        displays.append(display);
    }
    return displays;
}

void NotchDisplays::keepQtGeometries() {
    m_qtGeometries.clear();
    for (const NotchDisplay& display : m_displays)
        m_qtGeometries.append(toQt(display.frame));
}

void NotchDisplays::reload() {
    if (m_fixed)
        return;
    m_displays = fromScreens(m_screens.screens(), &m_primaryGeometry);
    keepQtGeometries();
}

}  // namespace kelto
