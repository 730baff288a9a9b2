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

PressableButton* RemoveCircle::button(Animator& animator, qreal side, qreal symbolPoints, QWidget* parent) {
    auto* button = new PressableButton(animator, parent);
    button->setShape(TileShape::capsule());
    button->setLabelSize(QSizeF(side, side));
    button->setLabel([symbolPoints](QPainter& painter, const QRectF& frame) { paint(painter, frame, symbolPoints); });
    return button;
}

}  // namespace kelto
