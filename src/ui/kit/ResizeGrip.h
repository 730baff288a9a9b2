#pragma once

#include <QRectF>

class QPainter;

namespace kelto {

// The small quarter-arc handle at the corner of a resizable item: an arc
// about a point near the grip's top-left corner, stroked dark and wide under
// a white line, over an invisible disc that makes the whole grip take hits.
// It grows and brightens while its item is being resized. The side places on
// the right mirror it, so that it bends round their other corner.
namespace ResizeGrip {

inline constexpr qreal side = 22;
inline constexpr qreal activeScale = 1.2;

// The grip in a 22 × 22 box centred in `frame`, fully active or at rest.
void paint(QPainter& painter, const QRectF& frame, bool active, bool mirrored = false);
// The same with the change between rest (0) and active (1) part way, for
// the animation of `active`: the scale and the white follow it.
void paint(QPainter& painter, const QRectF& frame, qreal activeness, bool mirrored);

}  // namespace ResizeGrip
}  // namespace kelto
