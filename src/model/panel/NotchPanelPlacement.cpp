/*
 * Computes the panel's rectangles on demand from the current display, place, trigger and settings.
 * Two results are kept instead: the metrics pushed into the chrome and the near area, both rebuilt
 * by refreshMetrics() whenever the place, trigger or displays change. Rectangles stay y up and
 * pass through toQt() only on their way to the window.
 */
#include "model/panel/NotchPanelPlacement.h"

#include "model/panel/NotchChrome.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchGeometry.h"
#include "model/panel/NotchMotion.h"
#include "model/panel/NotchPanelSurface.h"
#include "model/panel/NotchPresentation.h"

namespace kelto {

namespace {
// How far around the card and the trigger zone a pointer move still counts as
// near.
constexpr qreal kNearMargin = 8;
}  // namespace

NotchPanelPlacement::NotchPanelPlacement(NotchPlacement place, std::optional<quint32> screenId, NotchTrigger trigger,
                                         NotchDisplays& displays, Defaults& defaults,
                                         const DesktopMotion& desktopMotion, NotchChrome& chrome,
                                         NotchPanelSurface& surface, QObject* parent)
    : QObject(parent), m_displays(displays), m_defaults(defaults), m_desktopMotion(desktopMotion), m_chrome(chrome),
      m_surface(surface), m_place(place), m_screenID(screenId), m_trigger(trigger) {
    connect(&displays, &NotchDisplays::changed, this, &NotchPanelPlacement::displaysChanged);
    // Fills the metrics and the near area at once, so both can be read before any window exists.
    refreshMetrics();
}

const NotchDisplay* NotchPanelPlacement::display() const {
    // Looked up on each call and not stored, so a changed display list leaves no stale pointer
    // here. The result may be null and goes to NotchGeometry as it is.
    return NotchGeometry::screen(m_displays.list(), m_screenID);
}

QRectF NotchPanelPlacement::cardFrame() const { return NotchGeometry::cardFrame(display(), m_place, m_defaults); }

QRectF NotchPanelPlacement::triggerZone() const {
    return NotchGeometry::triggerScreenRect(display(), m_place, m_trigger, m_defaults);
}

QRectF NotchPanelPlacement::panelFrame() const {
    return NotchGeometry::panelFrame(display(), m_place, currentNotchPresentation(m_defaults));
}

QRectF NotchPanelPlacement::housing() const {
    return NotchGeometry::hardwareNotchRect(display(), m_place, m_defaults).value_or(QRectF());
}

void NotchPanelPlacement::setTrigger(NotchTrigger trigger) {
    m_trigger = trigger;
    // The near area includes the trigger zone, so it must be rebuilt. The window stays put,
    // because its frame does not depend on the trigger.
    refreshMetrics();
}

void NotchPanelPlacement::apply(NotchPlacement place, std::optional<quint32> screenId, bool force) {
    // The frames also depend on the presentation read from the settings; `force` recomputes them
    // even when place and display are the same.
    if (!force && place == m_place && screenId == m_screenID)
        return;
    m_place = place;
    m_screenID = screenId;
    // Comes before the window check, so the metrics follow the new place even while there is no
    // window.
    refreshMetrics();
    PanelWindow* window = m_surface.window();
    if (!window)
        return;
    const bool animated = m_surface.visible() && !NotchMotion::reduced(m_defaults, m_desktopMotion);
    window->setFrame(m_displays.toQt(panelFrame()), animated);
}

void NotchPanelPlacement::refreshMetrics() {
    m_chrome.setMetrics(NotchGeometry::metrics(display(), m_place, currentNotchPresentation(m_defaults), m_defaults));
    // One bounding rectangle around both areas, so any gap between them counts as near too. A
    // union spanning x 100 to 500 becomes 92 to 508.
    m_nearCard = cardFrame().united(triggerZone()).adjusted(-kNearMargin, -kNearMargin, kNearMargin, kNearMargin);
}

void NotchPanelPlacement::placeWindow() {
    if (PanelWindow* window = m_surface.window())
        window->setFrame(m_displays.toQt(panelFrame()), false);
}

void NotchPanelPlacement::displaysChanged() {
    refreshMetrics();
    placeWindow();
}

}  // namespace kelto
