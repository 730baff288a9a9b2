#pragma once

#include "ui/kit/MotionValue.h"
#include "ui/kit/PressableButton.h"

namespace kelto {

// The small on/off switch of the notch's bars: a capsule track, tinted
// while on, with a white knob that slides over with a short ease-out. It is
// checkable; `clicked(bool)` reports the user's flips, `toggled(bool)` every
// change, also one set from outside. Its accessible name is the caller's.
class MiniSwitch : public PressableButton {
    Q_OBJECT

public:
    static constexpr QSizeF kSize{26, 15};
    static constexpr qreal kKnobInset = 1.5;
    static constexpr int kSlideMs = 150;

    explicit MiniSwitch(Animator& animator, QWidget* parent = nullptr);

    // 0 with the knob on the off side, 1 on the on side.
    qreal knob() const { return m_knob.value(); }

private:
    void paintSwitch(QPainter& painter, const QRectF& frame) const;

    MotionValue m_knob;
};

}  // namespace kelto
