/*
 * Keeps one hidden look for insertion and one for removal and computes the looks between hidden
 * and shown. The factories fill in a hidden look, combining merges two transitions phase by phase,
 * look() blends towards the shown state, and apply() turns the result into painter state.
 */
#include "ui/kit/Transition.h"

#include <QPainter>

namespace kelto {

namespace {
// Not clamped, so a spring's overshoot shows: from 0.8 to 1, progress 0.5 gives 0.9 and progress
// 1.1 gives 1.02.
qreal blend(qreal hidden, qreal shown, qreal progress) { return hidden + (shown - hidden) * progress; }
}  // namespace

Transition Transition::opacity() {
    Look hidden;
    hidden.opacity = 0;
    return symmetric(hidden);
}

Transition Transition::scale(qreal factor, QPointF anchor) { return scale(QSizeF(factor, factor), anchor); }

Transition Transition::scale(QSizeF factors, QPointF anchor) {
    Look hidden;
    hidden.scale = factors;
    hidden.anchor = anchor;
    return symmetric(hidden);
}

Transition Transition::move(QPointF offset) {
    Look hidden;
    hidden.offset = offset;
    return symmetric(hidden);
}

Transition Transition::asymmetric(const Transition& insertion, const Transition& removal) {
    return {insertion.m_insertion, removal.m_removal};
}

Transition Transition::combined(const Transition& other) const {
    return {combinedLook(m_insertion, other.m_insertion), combinedLook(m_removal, other.m_removal)};
}

Transition::Look Transition::look(qreal shown, Phase phase) const {
    const Look& hidden = phase == Phase::Insertion ? m_insertion : m_removal;
    // The anchor is passed on unblended, so the fixed point does not wander during the motion. The
    // offset fades out: (0, 10) at 0.25 shown is still (0, 7.5).
    return {blend(hidden.opacity, 1, shown),
            QSizeF(blend(hidden.scale.width(), 1, shown), blend(hidden.scale.height(), 1, shown)),
            hidden.anchor,
            hidden.offset * (1 - shown)};
}

// Opacities and scales multiply and offsets add up; the anchor is that of
// the look that scales (the second's when both do).
Transition::Look Transition::combinedLook(const Look& first, const Look& second) {
    const bool secondScales = second.scale != QSizeF(1, 1);
    return {first.opacity * second.opacity,
            QSizeF(first.scale.width() * second.scale.width(), first.scale.height() * second.scale.height()),
            secondScales ? second.anchor : first.anchor,
            first.offset + second.offset};
}

// Leaves the painter changed, so the caller has to save and restore it around the drawing.
void Transition::apply(QPainter& painter, const Look& look, const QRectF& frame) {
    const QPointF anchor(frame.width() * look.anchor.x(), frame.height() * look.anchor.y());
    painter.setOpacity(painter.opacity() * std::clamp<qreal>(look.opacity, 0, 1));
    // A point passes through these steps from last to first: taken relative to the anchor, scaled,
    // then put back with the offset added. For a 100 by 40 frame at (10, 20) and a centred anchor,
    // (60, 40) moves by the offset alone.
    painter.translate(frame.topLeft() + look.offset + anchor);
    painter.scale(look.scale.width(), look.scale.height());
    painter.translate(-anchor - frame.topLeft());
}

}  // namespace kelto
