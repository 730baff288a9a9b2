#include "ui/surfaces/CardBacking.h"

#include "ui/kit/Ink.h"
#include "ui/kit/ShadowPicture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

qreal CardBacking::bodyOpacity(const SurfaceInputs& in) {
    if (in.look.drawn() == NotchDesign::Black)
        return 1;
    return 1 - std::clamp(in.open, 0.0, 1.0);
}

qreal CardBacking::shadowStrength(const SurfaceInputs& in) {
    return in.shadowOn ? shadowOpacity * std::clamp(in.open, 0.0, 1.0) : 0;
}

void CardBacking::paint(QPainter& painter, const SurfaceInputs& in) {
    const qreal body = bodyOpacity(in);
    if (body <= 0)
        return;
    painter.save();
    painter.setOpacity(painter.opacity() * body);
    const qreal shadow = shadowStrength(in);
    if (shadow > 0)
        paintShadow(painter, in, shadow);
    painter.fillPath(in.outline(), Ink::black());
    painter.restore();
}

void CardBacking::paintShadow(QPainter& painter, const SurfaceInputs& in, qreal opacity) {
    // The scale the painter draws at, a device's pixel ratio and any scale
    // of a picture being taken included, in quarter steps so that a passing
    // swell does not make a new shadow every frame.
    const qreal ratio = std::max<qreal>(1, std::round(painter.deviceTransform().m11() * 4) / 4);
    const QImage& shadow = shadowFor(in, ratio);
    const qreal margin = shadowRadius * 2;
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    painter.drawImage(in.frame.topLeft() + QPointF(-margin, -margin + shadowDrop), shadow);
    painter.restore();
}

// The outline's shadow at full strength, with room for the blur on every
// side; the same image as long as the outline keeps its size and form.
const QImage& CardBacking::shadowFor(const SurfaceInputs& in, qreal ratio) {
    const qreal margin = shadowRadius * 2;
    const QSizeF logical = in.frame.size() + QSizeF(2 * margin, 2 * margin);
    const ShadowKey key{(logical * ratio).toSize(), in.shape, ratio};
    if (!m_shadow.isNull() && key == m_shadowKey)
        return m_shadow;
    // A shadow's radius is twice its blur's standard deviation.
    m_shadow = shadowPicture(in.shape.path(QRectF(QPointF(margin, margin), in.frame.size())), logical, ratio,
                             shadowRadius / 2);
    m_shadowKey = key;
    ++m_shadowRenders;
    return m_shadow;
}

}  // namespace kelto
