#pragma once

#include "ui/kit/MotionValue.h"
#include "ui/kit/Transition.h"

#include <QObject>

class QPainter;

namespace kelto {

// How a part of the open card comes in as the card opens: it fades in,
// drops the last 6 points into place and grows from 0.97 (about its top
// centre), each part a little later than the one before it (its `order`),
// so the parts follow one another down the card. All parts go together,
// quickly, when the card closes. Under reduced motion a part only fades.
//
//     m_reveal.setShown(open, chrome.card().instant());
//     ...
//     const Transition::Look look = m_reveal.look();
class Reveal : public QObject {
    Q_OBJECT

public:
    static constexpr qreal kLift = 6;
    static constexpr qreal kHiddenScale = 0.97;

    Reveal(Animator& animator, int order, QObject* parent = nullptr);

    // Seconds between the card starting to open and a part of `order`
    // starting to come in: 0.09 for order 0, then 0.035 more per step.
    static double delay(int order);

    // Comes in (`shown`) or goes; `instant` switches at once.
    void setShown(bool shown, bool instant);
    // Where it is heading.
    bool isShown() const { return m_progress.target() > 0; }
    bool isMoving() const { return m_progress.isMoving(); }
    // 0 hidden, 1 shown; the spring may pass 1 briefly.
    qreal progress() const { return m_progress.value(); }
    // What to draw the part with now.
    Transition::Look look() const;

Q_SIGNALS:
    // The look changed (each frame while it moves).
    void changed();
    // It came to rest, shown or hidden.
    void settled();

private:
    Animator& m_animator;
    const int m_order;
    MotionValue m_progress;
};

}  // namespace kelto
