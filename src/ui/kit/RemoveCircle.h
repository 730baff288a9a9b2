#pragma once

#include <QRect>
#include <QRectF>
#include <QTransform>

#include <functional>

class QPainter;
class QWidget;

namespace kelto {

class Animator;
class PressableButton;

// The small red circle with a white minus that takes a widget, a side
// place or a page off while the card is arranged.
namespace RemoveCircle {

// Draws the circle filling `frame`, its minus `symbolPoints` large.
void paint(QPainter& painter, const QRectF& frame, qreal symbolPoints);
// How far the circle of a rocking button may swing out of its resting
// frame; the button's widget is this much larger on every side.
inline constexpr qreal kRockRoom = 3;

// The turn of a rocking button's circle, in the button's coordinates.
using Turn = std::function<QTransform()>;

// A round button `side` points across drawn as the circle. With `turn`, the
// circle is drawn turned by it, and the button's widget must leave
// kRockRoom around the circle for it; the part that takes the pointer stays
// where the circle rests.
PressableButton* button(Animator& animator, qreal side, qreal symbolPoints, QWidget* parent, Turn turn = {});
// The widget frame of a rocking button whose circle rests in `circle`.
QRect rockingFrame(const QRectF& circle);

}  // namespace RemoveCircle
}  // namespace kelto
