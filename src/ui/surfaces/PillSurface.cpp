/*
 * Paints a pill's capsule background in one of three ways, chosen by the design: native glass,
 * smoked glass with a border, or plain black with a fainter border. The part asked for decides
 * whether anything is drawn, so an owner that paints the still and the fading layer gets the
 * background exactly once. Every path is clipped to or built from the same capsule shape.
 */
#include "ui/surfaces/PillSurface.h"

#include "ui/kit/Ink.h"
#include "ui/kit/TileShape.h"
#include "ui/surfaces/GlassLayer.h"

#include <QPainter>

namespace kelto {

void PillSurface::paint(QPainter& painter, const QRectF& frame, Part part, const DesignValues& look) {
    if (look.liquidAllowed()) {
        // Live glass belongs to the still layer, so the fading pass must leave it out or it would
        // be laid down twice.
        if (part != Part::Fading)
            paintGlass(painter, frame, look, true);
        return;
    }
    if (part == Part::Still)
        return;
    if (look.smokeAllowed()) {
        paintGlass(painter, frame, look, false);
        paintBorder(painter, frame, 0.16);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(TileShape::capsule().path(frame), Ink::black());
    painter.restore();
    paintBorder(painter, frame, 0.1);
}

qreal PillSurface::smokeCover(const DesignValues& look) {
    if (look.design != NotchDesign::ClearSmoke)
        return 0;
    // Untinted clear smoke gets 70 % black, tinted half of that.
    return look.tint == GlassTint::None ? 0.7 : 0.35;
}

void PillSurface::paintGlass(QPainter& painter, const QRectF& frame, const DesignValues& look, bool native) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Intersecting keeps a clip the caller has set.
    painter.setClipPath(TileShape::capsule().path(frame), Qt::IntersectClip);
    GlassLayer::paint(painter, frame,
                      {.clear = !native && look.design == NotchDesign::ClearSmoke,
                       .tint = look.tint,
                       .pill = true,
                       .native = native});
    if (const qreal cover = native ? 0 : smokeCover(look); cover > 0)
        painter.fillRect(frame, Ink::black(cover));
    painter.restore();
}

// A hairline inside the capsule's edge.
void PillSurface::paintBorder(QPainter& painter, const QRectF& frame, qreal whiteOpacity) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Ink::white(whiteOpacity), 1));
    painter.setBrush(Qt::NoBrush);
    // A pen 1 wide straddles its path, so the path runs half a unit inside the frame.
    painter.drawPath(TileShape::capsule().path(frame, 0.5));
    painter.restore();
}

}  // namespace kelto
