#pragma once

#include "ui/kit/TileShape.h"

#include <QRectF>

class QPainter;
class QWidget;

namespace kelto {

// The ring around a calendar control that has the keyboard focus (reached
// with Tab under full keyboard access): the accent blue along `shape` of
// `frame`; nothing while `view` has no focus.
void paintFocusOutline(QPainter& painter, const QWidget& view, const QRectF& frame, TileShape shape);

}  // namespace kelto
