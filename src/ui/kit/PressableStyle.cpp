/*
 * Turns a button's pressed and released signals into an animated scale, repaints the button at
 * each change and applies the scale to a painter on request.
 */
#include "ui/kit/PressableStyle.h"

#include <QAbstractButton>
#include <QPainter>

namespace kelto {

PressableStyle::PressableStyle(QAbstractButton& button, Animator& animator)
    : QObject(&button), m_scale(animator, 1.0) {
    const Motion easeOut = Motion::easeOut(kDurationMs / 1000.0);
    connect(&button, &QAbstractButton::pressed, this, [this, easeOut] { m_scale.animateTo(kPressedScale, easeOut); });
    connect(&button, &QAbstractButton::released, this, [this, easeOut] { m_scale.animateTo(1.0, easeOut); });
    connect(&m_scale, &MotionValue::changed, &button, qOverload<>(&QWidget::update));
}

void PressableStyle::apply(QPainter& painter, const QPointF& centre) const {
    const qreal factor = scale();
    if (factor == 1.0)
        return;
    // Scaling about the origin alone would shift the label. With the centre moved there and back
    // it stays put, and at 0.97 a point 100 away lands 97 away.
    painter.translate(centre);
    painter.scale(factor, factor);
    painter.translate(-centre);
}

}  // namespace kelto
