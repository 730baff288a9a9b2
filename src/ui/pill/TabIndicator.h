#pragma once

#include <QList>
#include <QRectF>

#include <optional>

class QPainter;

namespace kelto {

// The capsule under the tab pill's item of the page the strip is on. It
// slides and resizes with the strip, blending the frames of the two items
// the strip stands between; with a single page there is none.
namespace TabIndicator {

// The capsule for a strip at `offset` over pages of `pageWidth`, whose items
// have `frames` in page order (an empty frame for an item not laid out).
// None while fewer than two pages exist or the blended frame has no width.
std::optional<QRectF> frame(qreal offset, qreal pageWidth, const QList<QRectF>& frames);
// White at 26 % in a capsule.
void paint(QPainter& painter, const QRectF& frame);

}  // namespace TabIndicator
}  // namespace kelto
