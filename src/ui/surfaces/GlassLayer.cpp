/*
 * Describes glass as a list of translucent colours and paints them one over the other; the order
 * of the list is the order of blending.
 */
#include "ui/surfaces/GlassLayer.h"

#include "ui/kit/Ink.h"
#include "ui/surfaces/GlassMaterial.h"

#include <QPainter>

namespace kelto {

namespace {

QColor withAlpha(QColor color, qreal alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

// How much black darkens smoked glass.
qreal smokeDarkening(bool pill, bool clear) {
    if (pill)
        return clear ? 0.5 : 0.6;
    return clear ? 0.08 : 0.25;
}

}  // namespace

QList<QColor> GlassLayer::fills(const Kind& kind) {
    QList<QColor> layers;
    if (kind.native) {
        // Native glass takes no darkening and ignores `clear`; `pill` still counts for its tint
        // below.
        layers.append(materialWash(GlassMaterial::Regular));
    } else {
        layers.append(materialWash(kind.clear ? GlassMaterial::UltraThin : GlassMaterial::Thin));
        layers.append(Ink::black(smokeDarkening(kind.pill, kind.clear)));
    }
    // A tint without a base colour adds no layer. The alpha set here replaces the base colour's
    // own.
    if (const std::optional<QColor> tint = baseColor(kind.tint))
        layers.append(withAlpha(*tint, kind.pill ? 0.4 : 0.28));
    return layers;
}

void GlassLayer::paint(QPainter& painter, const QRectF& rect, const Kind& kind) {
    for (const QColor& fill : fills(kind))
        painter.fillRect(rect, fill);
}

}  // namespace kelto
