#pragma once

#include "core/MotionCourse.h"
#include "ui/kit/Motion.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace kelto {

class Animator;

// A number a view draws with (a height, an opacity, a scale, a progress)
// that moves to its targets by a Motion, frame by frame on the animator's
// frames, and reports each new value:
//
//     m_height.animateTo(extra + 148, Motion::spring(0.3, 0.84));
//
// A new target in mid-flight starts from where the value is, and a spring
// keeps the speed it has, so a retarget never jumps or jerks. At rest the
// value holds no frames and reports nothing.
class MotionValue : public QObject {
    Q_OBJECT

public:
    explicit MotionValue(Animator& animator, qreal value = 0, QObject* parent = nullptr);
    ~MotionValue() override;

    qreal value() const { return m_value; }
    // Where the value is heading; its value when at rest.
    qreal target() const { return m_target; }
    bool isMoving() const { return m_run.has_value(); }
    // Units per second at the last frame.
    qreal velocity() const;

    // Moves to `target` by `motion` (in its reduced form while motion is
    // reduced). A target the value is already heading for changes nothing.
    void animateTo(qreal target, const Motion& motion);
    // Jumps to `value` and stops.
    void setValue(qreal value);

Q_SIGNALS:
    void changed(qreal value);
    // The value reached its target and stopped.
    void settled();

private:
    friend class Animator;

    // The course of `motion` from `from` (with `velocity`) to the target,
    // starting at `start`.
    MotionCourse course(const Motion& motion, qreal from, qreal velocity, double start) const;
    void step(double time);
    void finish();
    void publish(qreal value);

    QPointer<Animator> m_animator;
    qreal m_value = 0;
    qreal m_target = 0;
    qreal m_velocity = 0;
    std::optional<MotionCourse> m_run;
};

}  // namespace kelto
