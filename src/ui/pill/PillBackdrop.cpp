#include "ui/pill/PillBackdrop.h"

#include "ui/kit/Ink.h"
#include "ui/kit/TileShape.h"

#include <QPainter>

namespace kelto {

namespace {

constexpr qreal kHairline = 1;

void blackCapsule(QPainter& painter, const QRectF& frame) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(TileShape::capsule().path(frame), Ink::black());
    // Stroked on a path half a line inside, so the whole line lies within
    // the capsule.
    painter.setPen(QPen(Ink::white(0.1), kHairline));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(TileShape::capsule().path(frame, kHairline / 2));
    painter.restore();
}

}  // namespace

PillBackdrop PillBackdrop::black() { return {{}, blackCapsule, blackCapsule}; }

}  // namespace kelto
