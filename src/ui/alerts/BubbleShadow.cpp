/*
 * Draws the bubble's shadow from a cached picture: paint() asks image() for it, and image() calls
 * render() only when the look has changed.
 */
#include "ui/alerts/BubbleShadow.h"

#include "ui/kit/ShadowPicture.h"
#include "ui/kit/TileShape.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

const QImage& BubbleShadow::image(const QSizeF& size, qreal radius, qreal dpr) {
    // Compared in whole device pixels, so a size change that rounds to the same pixels keeps the
    // picture: at ratio 1, widths 300.1 and 300.3 both give 300. The returned reference shows the
    // new picture after the next change.
    const QSize pixels = (size * dpr).toSize();
    if (m_image.isNull() || pixels != m_pixels || radius != m_radius || dpr != m_dpr) {
        m_image = render(size, radius, dpr);
        m_pixels = pixels;
        m_radius = radius;
        m_dpr = dpr;
    }
    return m_image;
}

QImage BubbleShadow::render(const QSizeF& size, qreal radius, qreal dpr) const {
    // Room for the blur on every side: a 300 by 80 bubble gets a 328 by 108 picture, with its
    // shape starting at (14, 14).
    const QSizeF padded = size + QSizeF(2 * kBlur, 2 * kBlur);
    // A shadow's blur radius is twice its deviation.
    return shadowPicture(TileShape::rounded(radius).path(QRectF(QPointF(kBlur, kBlur), size)), padded, dpr,
                         kBlur / 2, kOpacity);
}

void BubbleShadow::paint(QPainter& painter, const QRectF& frame, qreal radius, qreal strength) {
    if (strength <= 0 || frame.isEmpty())
        return;
    const QImage& picture = image(frame.size(), radius, painter.device()->devicePixelRatioF());
    painter.save();
    painter.setOpacity(painter.opacity() * std::min<qreal>(strength, 1));
    // Undoes the picture's margin and adds the drop: 14 to the left and 8 up.
    painter.drawImage(frame.topLeft() + QPointF(-kBlur, kDrop - kBlur), picture);
    painter.restore();
}

}  // namespace kelto
