#pragma once

#include "model/panel/NotchMetrics.h"
#include "model/panel/NotchPlacement.h"
#include "model/panel/NotchTrigger.h"

#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <optional>

class QLabel;

namespace kelto {

class Animator;
class Defaults;
class NotchDisplays;

// A small drawing of the closed notch with its hover zone on the chosen
// display, scaled down to at most 320 points wide, and under it the zone's
// and the notch's real sizes in points. A change of the zone eases out to
// its new place; the notch itself is redrawn at once.
class TriggerZonePreview : public QWidget {
    Q_OBJECT

public:
    // The presentation and the wing length are read from `defaults` at each
    // draw(); `displays` may be null (no display). Without `animator` the
    // zone moves at once.
    TriggerZonePreview(const Defaults& defaults, const NotchDisplays* displays, Animator* animator = nullptr,
                       QWidget* parent = nullptr);

    // Draws the notch at `placement` on the display `screenId` (none: the
    // primary one) with the zone `trigger`.
    void draw(NotchPlacement placement, std::optional<quint32> screenId, NotchTrigger trigger);

    // The closed notch's real size, the scale it is drawn at, and the zone
    // as drawn once it has settled.
    QSizeF restingSize() const { return m_resting; }
    qreal scale() const { return m_scale; }
    QRectF drawnZone() const { return m_zone; }
    // The zone as it stands in this frame of its motion.
    QRectF shownZone() const;
    QString caption() const;

private:
    class Drawing;

    const Defaults& m_defaults;
    const NotchDisplays* m_displays;
    Drawing* m_drawing = nullptr;
    QLabel* m_caption = nullptr;
    QSizeF m_resting;
    qreal m_scale = 1;
    QRectF m_zone;
};

}  // namespace kelto
