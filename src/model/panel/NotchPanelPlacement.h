#pragma once

#include "model/panel/NotchPlacement.h"
#include "model/panel/NotchTrigger.h"

#include <QObject>
#include <QRectF>

#include <optional>

namespace kelto {

class Defaults;
class DesktopMotion;
class NotchChrome;
class NotchDisplays;
class NotchPanelSurface;
struct NotchDisplay;

// Where the panel sits: at which place of which display, with which hover
// zone; the frames of the panel window, the open card and the trigger zone
// there; the notch's measures, kept in the shared view state. Moves the
// window when the place or the displays change. Every rectangle uses the
// displays' y-up coordinates.
class NotchPanelPlacement : public QObject {
    Q_OBJECT

public:
    NotchPanelPlacement(NotchPlacement place, std::optional<quint32> screenId, NotchTrigger trigger,
                        NotchDisplays& displays, Defaults& defaults, const DesktopMotion& desktopMotion,
                        NotchChrome& chrome, NotchPanelSurface& surface, QObject* parent = nullptr);

    NotchPlacement place() const { return m_place; }
    std::optional<quint32> screenId() const { return m_screenID; }
    NotchTrigger trigger() const { return m_trigger; }
    void setTrigger(NotchTrigger trigger);

    // Moves the notch to another place or display; nothing when both are
    // unchanged unless `force`. A shown window slides there unless motion is
    // reduced (NotchMotion, asked at this moment).
    void apply(NotchPlacement place, std::optional<quint32> screenId, bool force);
    // Re-measures the notch of the current display and the quick-reject area.
    void refreshMetrics();
    // Puts the window at its frame at once.
    void placeWindow();

    // The current display; none while no display is connected.
    const NotchDisplay* display() const;
    QRectF cardFrame() const;
    QRectF triggerZone() const;
    QRectF panelFrame() const;
    // The camera housing the notch is attached to; empty when there is none.
    QRectF housing() const;
    // The card and the trigger zone with a margin: pointer moves that stay
    // farther away are rejected before anything else is read.
    QRectF nearCard() const { return m_nearCard; }
    NotchDisplays& displays() const { return m_displays; }

private:
    void displaysChanged();

    NotchDisplays& m_displays;
    Defaults& m_defaults;
    const DesktopMotion& m_desktopMotion;
    NotchChrome& m_chrome;
    NotchPanelSurface& m_surface;
    NotchPlacement m_place;
    std::optional<quint32> m_screenID;
    NotchTrigger m_trigger;
    QRectF m_nearCard;
};

}  // namespace kelto
