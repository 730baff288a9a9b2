#include "ui/kit/PressableStyle.h"

#include <QAbstractButton>
#include <QPainter>

namespace kelto {

PressableStyle::PressableStyle(QAbstractButton& button, Clock& clock) : QObject(&button), m_scale(1.0, clock) {
    const NotchMotion::Animation easeOut{kDurationMs, QEasingCurve::OutCubic};
    connect(&button, &QAbstractButton::pressed, this, [this, easeOut] { m_scale.moveTo(kPressedScale, easeOut); });
    connect(&button, &QAbstractButton::released, this, [this, easeOut] { m_scale.moveTo(1.0, easeOut); });
    connect(&m_scale, &TimedValue::changed, &button, qOverload<>(&QWidget::update));
}

void PressableStyle::apply(QPainter& painter, const QPointF& centre) const {
    const qreal factor = scale();
    if (factor == 1.0)
        return;
    painter.translate(centre);
    painter.scale(factor, factor);
    painter.translate(-centre);
}

}  // namespace kelto
