/*
 * Fills a shape with a translucent white and strokes a hairline along the inside of its edge. Both
 * painting functions end in the same helper and differ only in the colour they hand it: one takes
 * a fixed step chosen by the hover and selection flags, the other mixes the plain and hovered
 * steps.
 */
#include "ui/kit/TileBackground.h"

#include "ui/kit/Ink.h"

#include <QPainter>

#include <algorithm>

namespace kelto::TileBackground {

namespace {
constexpr qreal kBorderWidth = 1;

void paintFilled(QPainter& painter, const QRectF& frame, TileShape shape, const QColor& color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(shape.path(frame));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Ink::white(0.14), kBorderWidth));
    // The pen is centred on its path, so insetting by half its width keeps the whole stroke inside
    // the frame.
    painter.drawPath(shape.path(frame, kBorderWidth / 2));
    painter.restore();
}

}  // namespace

QColor fill(bool hovering, bool selected) {
    if (selected)
        return Ink::white(0.26);
    return Ink::white(hovering ? 0.18 : 0.13);
}

void paint(QPainter& painter, const QRectF& frame, TileShape shape, bool hovering, bool selected) {
    paintFilled(painter, frame, shape, fill(hovering, selected));
}

void paintLit(QPainter& painter, const QRectF& frame, TileShape shape, qreal litLevel) {
    const qreal level = std::clamp<qreal>(litLevel, 0, 1);
    QColor color = fill(false, false);
    // Only the alpha is mixed; a level of 0.5 lands halfway between the plain and the hovered
    // fill.
    color.setAlphaF(float(color.alphaF() + (fill(true, false).alphaF() - color.alphaF()) * level));
    paintFilled(painter, frame, shape, color);
}

}  // namespace kelto::TileBackground
