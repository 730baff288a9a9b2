#pragma once

#include <QImage>
#include <QPainterPath>

namespace kelto {

// The picture of a soft shadow: `shape` (in points, inside a picture of
// `size` points) filled black at `opacity` and blurred like a Gaussian of
// `deviation` points, made at `ratio` pixels per point. Blurring is costly:
// owners make it once and keep it while their size stays.
QImage shadowPicture(const QPainterPath& shape, const QSizeF& size, qreal ratio, qreal deviation, qreal opacity = 1);

}  // namespace kelto
