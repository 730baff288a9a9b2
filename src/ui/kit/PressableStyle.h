#pragma once

#include "ui/kit/MotionValue.h"

#include <QObject>
#include <QPointF>

class QAbstractButton;
class QPainter;

namespace kelto {

// The press feel of the notch's buttons: while the button is held down its
// label shrinks a little about its centre, easing out over a short moment,
// and grows back on release. Nothing else changes (colour, opacity and
// background stay).
class PressableStyle : public QObject {
    Q_OBJECT

public:
    static constexpr qreal kPressedScale = 0.97;
    static constexpr int kDurationMs = 120;

    PressableStyle(QAbstractButton& button, Animator& animator);

    qreal scale() const { return m_scale.value(); }
    // Scales what `painter` draws next about `centre` by the current scale.
    void apply(QPainter& painter, const QPointF& centre) const;

private:
    MotionValue m_scale;
};

}  // namespace kelto
