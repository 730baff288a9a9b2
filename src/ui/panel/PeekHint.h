#pragma once

#include "model/panel/NotchEdge.h"
#include "ui/kit/MotionValue.h"

#include <QObject>
#include <QRectF>

class QPainter;

namespace kelto {

// The hint that files dragged to the closed notch go onto the shelf: a tray
// symbol with "Ablage" (the symbol alone, a little larger, on a side edge),
// just beyond the notch's resting band. It fades and grows in and out, and
// each time it appears its symbol hops once (not under reduced motion).
//
// A painter, not a widget: the root view draws it in the strip frame()
// gives and repaints on changed(), so it never takes pointer events and
// screen readers never see it.
class PeekHint : public QObject {
    Q_OBJECT

public:
    static constexpr qreal kThickness = 30;
    static constexpr qreal kHiddenScale = 0.9;
    static constexpr qreal kHop = 3;

    explicit PeekHint(Animator& animator, QObject* parent = nullptr);

    // The strip the hint is centred in: 30 points thick, across the notch
    // outline `shape`, `band` (the resting band's height) in from `edge`.
    static QRectF frame(const QRectF& shape, NotchEdge edge, qreal band);

    // The notch is on a side edge: symbol only.
    void setVertical(bool vertical);
    // Shown while files are dragged over the panel and the card is closed.
    void setShown(bool shown);

    bool isShown() const { return m_shown.target() > 0; }
    // 0 hidden, 1 shown.
    qreal shownLevel() const { return m_shown.value(); }
    // How far the symbol is raised, 0 at rest, 1 at the top of its hop.
    qreal lift() const { return m_lift.value(); }

    void paint(QPainter& painter, const QRectF& frame) const;

Q_SIGNALS:
    void changed();

private:
    void hop();
    void dropBack();

    Animator& m_animator;
    bool m_vertical = false;
    MotionValue m_shown;
    MotionValue m_lift;
};

}  // namespace kelto
