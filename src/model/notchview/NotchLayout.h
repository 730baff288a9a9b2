#pragma once

#include "model/notchview/NotchLayoutInputs.h"
#include "model/notchview/NotchShape.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace kelto {

// Where the notch's parts sit inside the fixed panel frame: the outline at
// its size, the tab pill under the open card, the alert bubble beside the
// closed band, and the region of all of them that takes pointer events.
// Points and rectangles are in the panel's coordinates (origin top left,
// y down, points).
class NotchLayout {
public:
    static constexpr qreal cardWidth = 520;
    // The open card's height without the extra height its page asks for.
    static constexpr qreal cardBaseHeight = 148;
    static constexpr qreal pillHeight = 36;

    explicit NotchLayout(const NotchLayoutInputs& inputs) : m_in(inputs) {}

    const NotchLayoutInputs& inputs() const { return m_in; }

    // The panel's fixed size: tall enough for the tallest widget kind, so
    // that neither opening nor a change of page ever resizes the window.
    QSizeF panelSize() const;

    // The outline's size for a card of `extra` height: the card while open,
    // the resting band grown towards the pointer during a file drag, else
    // the resting band.
    QSizeF shapeSize(qreal extra) const;
    // The side of the panel the outline clings to.
    Qt::Alignment anchor() const;
    // Where an outline of `size` sits: centred along the edge, touching it.
    QPointF shapeOrigin(QSizeF size) const;

    // The tab pill, centred on the card: below it, or above it on the
    // bottom edge where below would be off the display.
    QRectF pillFrame(QSizeF cardSize) const;

    // Whether the alert bubble shows beside the closed notch. Never on a
    // side edge, where it would stand across the display's width.
    bool alertShowing() const;
    // The bubble, centred in the panel just outside the resting band.
    QRectF bubbleFrame() const;
    qreal bubbleCornerRadius() const;
    // The region the bubble is drawn in: the panel beyond the resting band,
    // so that the bubble slides out from under the band, never over it.
    QRectF alertLayerClip() const;

    // The outline with the radii of the present state.
    NotchShape shape() const;
    // The region that takes pointer events: the outline, the pill while
    // open, the bubble while it shows, each its own subpath.
    QPainterPath hitShape(qreal extra) const;

private:
    QSizeF restingSize() const;

    NotchLayoutInputs m_in;
};

}  // namespace kelto
