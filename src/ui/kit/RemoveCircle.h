#pragma once

#include <QRectF>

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
// A round button `side` points across drawn as the circle.
PressableButton* button(Animator& animator, qreal side, qreal symbolPoints, QWidget* parent);

}  // namespace RemoveCircle
}  // namespace kelto
