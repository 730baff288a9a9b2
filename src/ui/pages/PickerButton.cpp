#include "ui/pages/PickerButton.h"

#include "ui/kit/Ink.h"
#include "ui/kit/PlainToolTip.h"

#include <QPainter>

#include <cmath>

namespace kelto {

PickerButton::PickerButton(Animator& animator, qreal width, QWidget* parent) : PressableButton(animator, parent) {
    setCheckable(true);
    setFixedWidth(int(std::lround(width)));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PickerButton::setChosen(bool chosen) {
    if (chosen == isChecked())
        return;
    setChecked(chosen);
    update();
}

void PickerButton::describe(const QString& help, const QString& name, const QString& hint) {
    setToolTip(plainToolTip(help));
    setAccessibleName(name);
    setAccessibleDescription(hint);
}

void PickerButton::paintPlate(QPainter& painter, const QRectF& frame, qreal radius, qreal fillOpacity, bool ringed) {
    const TileShape shape = TileShape::rounded(radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::white(fillOpacity));
    painter.drawPath(shape.path(frame));
    if (!ringed)
        return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Ink::white(kRingOpacity), kRingWidth));
    painter.drawPath(shape.path(frame, kRingWidth / 2));
}

}  // namespace kelto
