#pragma once

#include "ui/kit/PressableButton.h"
#include "ui/kit/Spacing.h"

#include <functional>
#include <memory>

namespace kelto {

class Clock;
class ClockTimer;

// The capsule in the clipboard pane's header that empties the history,
// pinned entries too, in two clicks: the first arms it ("Wirklich?"), a
// second within 3 seconds runs `clear`. An armed chip disarms itself after
// 3 seconds; every arming starts a fresh period.
class ClearChip : public PressableButton {
    Q_OBJECT

public:
    static constexpr double kArmedSeconds = 3;
    static constexpr qreal kPadding = Spacing::xLarge;

    ClearChip(Animator& animator, const Clock& clock, qreal height, std::function<void()> clear,
              QWidget* parent = nullptr);
    ~ClearChip() override;

    bool isArmed() const { return m_armed; }

    QSize sizeHint() const override;

private:
    void press();
    void setArmed(bool armed);
    void paintChip(QPainter& painter, const QRectF& frame) const;

    qreal m_height;
    std::function<void()> m_clear;
    bool m_armed = false;
    std::unique_ptr<ClockTimer> m_disarm;
    MotionValue m_armedLevel;
};

}  // namespace kelto
