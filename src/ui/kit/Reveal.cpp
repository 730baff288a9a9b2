/*
 * Drives one progress value between 0 and 1 and turns it into a look to draw with. setShown()
 * picks the motion, the value's signals are passed on as changed() and settled(), and the owner
 * then reads look() to paint.
 */
#include "ui/kit/Reveal.h"

#include "ui/kit/Animator.h"

namespace kelto {

namespace {

constexpr double kFirstDelay = 0.09;
constexpr double kDelayStep = 0.035;
constexpr double kReducedSeconds = 0.12;

// Coming in springs after the part's delay; going is a short ease-out for
// every part at once. Reduced motion fades both ways, without a delay.
Motion showing(int order) {
    return Motion::spring(0.3, 0.9).delayed(Reveal::delay(order)).whenReduced(Motion::easeInOut(kReducedSeconds));
}

Motion hiding() { return Motion::easeOut(0.08).whenReduced(Motion::easeInOut(kReducedSeconds)); }

}  // namespace

Reveal::Reveal(Animator& animator, int order, QObject* parent)
    : QObject(parent), m_animator(animator), m_order(order), m_progress(animator, 0) {
    connect(&m_progress, &MotionValue::changed, this, &Reveal::changed);
    connect(&m_progress, &MotionValue::settled, this, &Reveal::settled);
}

// Order 3, for example, waits 0.09 + 3 × 0.035 = 0.195 seconds.
double Reveal::delay(int order) { return kFirstDelay + kDelayStep * order; }

void Reveal::setShown(bool shown, bool instant) {
    const qreal target = shown ? 1 : 0;
    if (instant) {
        // Read before the value is set, as it equals the target afterwards. Cutting a running
        // motion short or jumping to the other end reports settled(); repeating the state it
        // already rests in does not.
        const bool moves = m_progress.isMoving() || m_progress.value() != target;
        m_progress.setValue(target);
        if (moves)
            Q_EMIT settled();
        return;
    }
    m_progress.animateTo(target, shown ? showing(m_order) : hiding());
}

Transition::Look Reveal::look() const {
    Transition transition = Transition::opacity();
    // Asked at each call, so a changed setting shows in the next look. Without the scale and the
    // move, only the opacity follows the progress.
    if (!m_animator.reducesMotion())
        transition = transition.combined(Transition::scale(kHiddenScale, QPointF(0.5, 0)))
                         .combined(Transition::move(QPointF(0, -kLift)));
    return transition.look(progress());
}

}  // namespace kelto
