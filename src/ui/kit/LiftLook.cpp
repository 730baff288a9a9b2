/*
 * Draws a lifted item in layers from back to front: shadow, plate, snapshot. The painter's origin
 * first moves to the frame's centre, so scaling and rocking happen about that point. The shadow is
 * kept from call to call and rebuilt only when the size, the pixel ratio or the horizontal flag
 * changes, so a new scale or angle costs no new blur.
 */
#include "ui/kit/LiftLook.h"

#include "ui/kit/ShadowPicture.h"
#include "ui/kit/TileShape.h"

#include <QPainter>

#include <algorithm>

namespace kelto {

namespace {

// Without a plate the shadow follows the item's own outline, taken as a
// tile of the plate's corners (a capsule when it is smaller than those).
TileShape outline(const QSizeF& size, bool horizontal) {
    // With a radius of 20 the limit is 40: a sideways 30 by 24 item gets a capsule, a 60 by 50 one
    // rounded corners.
    if (horizontal && std::min(size.width(), size.height()) < 2 * LiftLook::plateRadius)
        return TileShape::capsule();
    return TileShape::rounded(LiftLook::plateRadius);
}

}  // namespace

const QImage& LiftLook::shadow(const QSizeF& size, qreal ratio, bool horizontal) {
    if (m_shadow.isNull() || size != m_shadowSize || ratio != m_shadowRatio || horizontal != m_shadowHorizontal) {
        // Leaves room for the blur on each side: a 100 by 60 item gets a 120 by 80 picture.
        const QSizeF padded = size + QSizeF(2 * shadowRadius, 2 * shadowRadius);
        // A shadow's blur radius is twice its deviation.
        m_shadow = shadowPicture(outline(size, horizontal).path(QRectF(QPointF(shadowRadius, shadowRadius), size)),
                                 padded, ratio, shadowRadius / 2, shadowOpacity);
        m_shadowSize = size;
        m_shadowRatio = ratio;
        m_shadowHorizontal = horizontal;
    }
    return m_shadow;
}

void LiftLook::paint(QPainter& painter, const QRectF& frame, const QPixmap& snapshot, const Pose& pose,
                     const QMarginsF& overhang) {
    if (frame.isEmpty())
        return;
    const qreal strength = std::clamp<qreal>(pose.strength, 0, 1);
    const QRectF item(-frame.width() / 2, -frame.height() / 2, frame.width(), frame.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(frame.center());
    painter.scale(pose.scale, pose.scale);
    if (strength > 0) {
        const QImage& picture = shadow(frame.size(), painter.device()->devicePixelRatioF(), pose.horizontal);
        const qreal opacity = painter.opacity();
        painter.setOpacity(opacity * strength);
        // Steps back over the picture's 10 points of padding and then down by the drop, so the
        // offset is -10 across and -6 down.
        painter.drawImage(item.topLeft() + QPointF(-shadowRadius, shadowDrop - shadowRadius), picture);
        if (!pose.horizontal) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgbF(0, 0, 0, float(plateOpacity)));
            painter.drawPath(TileShape::rounded(plateRadius).path(item));
        }
        painter.setOpacity(opacity);
    }
    // Rotates only now, so the shadow and plate stay level while the snapshot rocks.
    painter.rotate(pose.angleDegrees);
    painter.drawPixmap(item.marginsAdded(overhang), snapshot, QRectF(snapshot.rect()));
    painter.restore();
}

}  // namespace kelto
