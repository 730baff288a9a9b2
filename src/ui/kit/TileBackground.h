#pragma once

#include "ui/kit/TileShape.h"

#include <QColor>

class QPainter;

namespace kelto {

// The fill and hairline behind a tile, card or chip: white, brighter while
// hovered and brightest while selected (selection wins), with a 1-point
// border inside the shape.
namespace TileBackground {

QColor fill(bool hovering, bool selected);
void paint(QPainter& painter, const QRectF& frame, TileShape shape, bool hovering = false, bool selected = false);
// The same, on its way between plain (`litLevel` 0) and hovered (1), for a
// tile whose brightening is animated.
void paintLit(QPainter& painter, const QRectF& frame, TileShape shape, qreal litLevel);

}  // namespace TileBackground
}  // namespace kelto
