/*
 * Computes the rectangles and paths of the notch's parts from one set of inputs, without keeping
 * any state besides them. shapeSize() picks the outline's size, shapeOrigin() places a size on the
 * panel's edge, and the pill, bubble and clip are measured from the result. hitShape() joins these
 * same frames, so the pointer region follows the geometry the other methods report.
 */
#include "model/notchview/NotchLayout.h"

#include "model/notchview/MirrorListHeight.h"
#include "model/panel/NotchGeometry.h"

#include <algorithm>

namespace kelto {

namespace {

// During a file drag the closed band swells towards the pointer.
constexpr qreal dragGrowthAcross = 30;
constexpr qreal dragGrowthAlong = 76;

constexpr qreal pillGap = 8;
constexpr qreal bubbleGap = 6;
constexpr qreal listBubbleWidth = 360;
constexpr qreal listBubbleCornerRadius = 26;

}  // namespace

QSizeF NotchLayout::panelSize() const {
    return NotchGeometry::panelSize(m_in.edge, allCases<NotchWidget>(), m_in.agentCount);
}

QSizeF NotchLayout::restingSize() const { return NotchGeometry::restingSize(m_in.metrics, m_in.edge); }

// Open wins over a file drag. The growth swaps axes on a side edge: a resting band of 200 by 32
// becomes 276 by 62 on the top edge, while on a side edge the width gains 30 and the height 76.
QSizeF NotchLayout::shapeSize(qreal extra) const {
    if (m_in.expanded)
        return {cardWidth, extra + cardBaseHeight};
    const QSizeF resting = restingSize();
    if (!m_in.fileDrag)
        return resting;
    if (isVertical(m_in.edge))
        return resting + QSizeF(dragGrowthAcross, dragGrowthAlong);
    return resting + QSizeF(dragGrowthAlong, dragGrowthAcross);
}

Qt::Alignment NotchLayout::anchor() const {
    switch (m_in.edge) {
    case NotchEdge::Top: return Qt::AlignTop | Qt::AlignHCenter;
    case NotchEdge::Bottom: return Qt::AlignBottom | Qt::AlignHCenter;
    case NotchEdge::Leading: return Qt::AlignLeft | Qt::AlignVCenter;
    case NotchEdge::Trailing: return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignTop | Qt::AlignHCenter;
}

QPointF NotchLayout::shapeOrigin(QSizeF size) const {
    const QSizeF panel = panelSize();
    const qreal centredX = (panel.width() - size.width()) / 2;
    const qreal centredY = (panel.height() - size.height()) / 2;
    switch (m_in.edge) {
    case NotchEdge::Top: return {centredX, 0};
    case NotchEdge::Bottom: return {centredX, panel.height() - size.height()};
    case NotchEdge::Leading: return {0, centredY};
    case NotchEdge::Trailing: return {panel.width() - size.width(), centredY};
    }
    return {centredX, 0};
}

// On the bottom edge the pill's top lies 8 + 36 = 44 points above the card's; elsewhere, side
// edges included, it starts 8 points below the card.
QRectF NotchLayout::pillFrame(QSizeF cardSize) const {
    const QPointF card = shapeOrigin(cardSize);
    const qreal x = card.x() + (cardSize.width() - m_in.pillWidth) / 2;
    const qreal y = m_in.edge == NotchEdge::Bottom ? card.y() - pillGap - pillHeight
                                                   : card.y() + cardSize.height() + pillGap;
    return {x, y, m_in.pillWidth, pillHeight};
}

// An open list counts even without a current alert. The card and a file drag both hide the bubble,
// so while it shows the outline has its resting size.
bool NotchLayout::alertShowing() const {
    return (m_in.alertPresent || m_in.listOpen) && !m_in.expanded && !m_in.fileDrag && !isVertical(m_in.edge);
}

// The open list takes precedence over a single alert. The position is measured from the resting
// band rather than from shapeSize(), which is sound only while alertShowing() holds.
QRectF NotchLayout::bubbleFrame() const {
    const QSizeF size = m_in.listOpen
                          ? QSizeF(listBubbleWidth, mirrorListHeight(m_in.mirroredCount, m_in.listShowsAll))
                          : QSizeF(bubbleWidth(m_in.bubbleSize), bubbleHeight(m_in.bubbleSize));
    const QSizeF resting = restingSize();
    const QPointF band = shapeOrigin(resting);
    const qreal x = (panelSize().width() - size.width()) / 2;
    const qreal y = m_in.edge == NotchEdge::Bottom ? band.y() - bubbleGap - size.height()
                                                   : band.y() + resting.height() + bubbleGap;
    return {QPointF(x, y), size};
}

qreal NotchLayout::bubbleCornerRadius() const {
    // The namespace is needed because the member of the same name hides the free function.
    return m_in.listOpen ? listBubbleCornerRadius : kelto::bubbleCornerRadius(m_in.bubbleSize);
}

QRectF NotchLayout::alertLayerClip() const {
    const QSizeF panel = panelSize();
    const QSizeF resting = restingSize();
    const QPointF band = shapeOrigin(resting);
    if (m_in.edge == NotchEdge::Bottom)
        return {0, 0, panel.width(), band.y()};
    // On the edges other than the bottom the region starts at the band's lower side; the height is
    // held at 0 should the band reach past the panel.
    const qreal top = band.y() + resting.height();
    return {0, top, panel.width(), std::max<qreal>(panel.height() - top, 0)};
}

NotchShape NotchLayout::shape() const { return NotchShape::forState(m_in.expanded, m_in.metrics, m_in.edge); }

QPainterPath NotchLayout::hitShape(qreal extra) const {
    const QSizeF size = shapeSize(extra);
    QPainterPath hit = shape().path(QRectF(shapeOrigin(size), size));
    if (m_in.expanded) {
        // The pill must be placed with the same size as the outline, extra height included, or its
        // pointer region would drift from the card.
        const QRectF pill = pillFrame(size);
        const qreal capsule = std::min(pill.width(), pill.height()) / 2;
        hit.addRoundedRect(pill, capsule, capsule);
    }
    if (alertShowing()) {
        const qreal radius = bubbleCornerRadius();
        hit.addRoundedRect(bubbleFrame(), radius, radius);
    }
    // The pointer is tested against it by non-zero winding, like the
    // view's own hit test.
    hit.setFillRule(Qt::WindingFill);
    return hit;
}

}  // namespace kelto
