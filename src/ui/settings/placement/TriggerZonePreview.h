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

class Defaults;
class NotchDisplays;

// A small drawing of the closed notch with its hover zone on the chosen
// display, scaled down to at most 320 points wide, and under it the zone's
// and the notch's real sizes in points.
class TriggerZonePreview : public QWidget {
    Q_OBJECT

public:
    // The presentation and the wing length are read from `defaults` at each
    // draw(); `displays` may be null (no display).
    TriggerZonePreview(const Defaults& defaults, const NotchDisplays* displays, QWidget* parent = nullptr);

    // Draws the notch at `placement` on the display `screenId` (none: the
    // primary one) with the zone `trigger`.
    void draw(NotchPlacement placement, std::optional<quint32> screenId, NotchTrigger trigger);

    // The closed notch's real size, the scale it is drawn at, and the zone
    // as drawn.
    QSizeF restingSize() const { return m_resting; }
    qreal scale() const { return m_scale; }
    QRectF drawnZone() const { return m_zone; }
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
