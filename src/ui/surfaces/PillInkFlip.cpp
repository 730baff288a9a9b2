/*
 * Draws pill content straight to the painter, or, when it must be inverted, into an off-screen
 * image that is inverted and then drawn back at the same place.
 */
#include "ui/surfaces/PillInkFlip.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace kelto {

bool PillInkFlip::inverts(bool inkLight, const DesignValues& look) { return inkLight && look.liquidAllowed(); }

void PillInkFlip::paint(QPainter& painter, const QRectF& frame, bool inkLight, const DesignValues& look,
                        const Content& content) {
    if (!content)
        return;
    if (!inverts(inkLight, look)) {
        content(painter);
        return;
    }
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    // Device pixels, rounded outwards so no partly covered pixel is cut: at ratio 1.5 a frame from
    // 1 to 11 spans 1.5 to 16.5 and becomes 1 to 17.
    const QRect pixels = QRectF(frame.topLeft() * ratio, frame.size() * ratio).toAlignedRect();
    QImage layer(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter inner(&layer);
        inner.setRenderHints(painter.renderHints());
        // Set before the scale, so the shift counts in device pixels while the content keeps its
        // logical coordinates.
        inner.translate(-QPointF(pixels.topLeft()));
        inner.scale(ratio, ratio);
        content(inner);
    }
    // Inverts the colour, keeping each pixel's coverage (Qt unpremultiplies first).
    layer.invertPixels(QImage::InvertRgb);
    // Set only after drawing: the inner painter already scales by the ratio, and setting it
    // earlier would apply it twice.
    layer.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(pixels.topLeft()) / ratio, layer);
}

}  // namespace kelto
