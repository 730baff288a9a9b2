#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace kelto {

// How content looks on its way in or out. The shown look is fully opaque,
// unscaled and in place; a transition names the hidden look (faded, scaled
// about an anchor, moved) and blends between the two by a progress from
// 0 (hidden) to 1 (shown). Insertion and removal may look different:
//
//     Transition::asymmetric(Transition::opacity().combined(Transition::scale(0.8)),
//                            Transition::opacity().combined(Transition::scale(0.9)))
class Transition {
public:
    // What a painter applies to the content.
    struct Look {
        qreal opacity = 1;
        QSizeF scale{1, 1};
        // The point that stays put under the scale, in shares of the
        // content's width and height ((0.5, 0) is the top centre).
        QPointF anchor{0.5, 0.5};
        QPointF offset;

        bool operator==(const Look&) const = default;
    };

    enum class Phase {
        Insertion,
        Removal,
    };

    // No change at all: the content appears and goes at once.
    static Transition identity() { return {}; }
    static Transition opacity();
    static Transition scale(qreal factor, QPointF anchor = {0.5, 0.5});
    static Transition scale(QSizeF factors, QPointF anchor);
    // Moves the hidden content by `offset` (in logical pixels).
    static Transition move(QPointF offset);
    static Transition asymmetric(const Transition& insertion, const Transition& removal);

    // Both effects at once (for each phase).
    Transition combined(const Transition& other) const;

    // The look at `shown` (0 … 1; a spring may briefly go beyond) of a phase.
    Look look(qreal shown, Phase phase = Phase::Insertion) const;

    // Sets `painter` up to draw content that fills `frame` with `look`: its
    // opacity multiplied in, its scale about the anchor, its offset.
    static void apply(QPainter& painter, const Look& look, const QRectF& frame);

    bool operator==(const Transition&) const = default;

    Transition() = default;

private:
    Transition(const Look& insertion, const Look& removal) : m_insertion(insertion), m_removal(removal) {}
    static Transition symmetric(const Look& hidden) { return {hidden, hidden}; }
    static Look combinedLook(const Look& first, const Look& second);

    Look m_insertion;
    Look m_removal;
};

}  // namespace kelto
