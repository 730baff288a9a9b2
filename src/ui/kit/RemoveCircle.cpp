/*
 * Draws a red circle with a minus and wraps that drawing in a button, optionally turned by a
 * function asked anew at each paint.
 */
#include "ui/kit/RemoveCircle.h"

#include "ui/kit/Ink.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TileShape.h"

#include <QPainter>

namespace kelto {

void RemoveCircle::paint(QPainter& painter, const QRectF& frame, qreal symbolPoints) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::arrangeRed(1));
    painter.drawEllipse(frame);
    SymbolStyle(symbolPoints).draw(painter, frame, QStringLiteral("minus"), Qt::white);
}

PressableButton* RemoveCircle::button(Animator& animator, qreal side, qreal symbolPoints, QWidget* parent,
                                      Turn turn) {
    auto* button = new PressableButton(animator, parent);
    button->setShape(TileShape::capsule());
    button->setLabelSize(QSizeF(side, side));
    button->setLabel([symbolPoints, turn = std::move(turn)](QPainter& painter, const QRectF& frame) {
        // Combined with the painter's transform, not put in its place, so the press scaling
        // already set survives.
        if (turn)
            painter.setTransform(turn(), true);
        paint(painter, frame, symbolPoints);
    });
    return button;
}

QRect RemoveCircle::rockingFrame(const QRectF& circle) {
    // Grows outwards to whole pixels: a circle from 10.5 to 30.5 needs 7.5 to 33.5 and gets 7 to
    // 34.
    return circle.adjusted(-kRockRoom, -kRockRoom, kRockRoom, kRockRoom).toAlignedRect();
}

}  // namespace kelto
