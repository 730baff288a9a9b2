#pragma once

#include <QImage>
#include <QMarginsF>
#include <QPixmap>
#include <QRectF>

class QPainter;

namespace kelto {

// How an item picked up while arranging is drawn at the pointer: a picture
// of it taken once at pick-up, on a dark plate, enlarged a little (shrunk
// instead while it hovers the new-page target), with a soft shadow under it
// and rocked by the caller's wiggle angle. Items that move only sideways
// (the pill's page icons) have no plate. The shadow's picture is kept while
// the item's size and the screen's pixel ratio stay.
class LiftLook {
public:
    static constexpr qreal plateRadius = 20;
    static constexpr qreal plateOpacity = 0.78;
    static constexpr qreal liftedScale = 1.05;
    static constexpr qreal newPageScale = 0.92;
    static constexpr qreal shadowOpacity = 0.45;
    static constexpr qreal shadowRadius = 10;
    static constexpr qreal shadowDrop = 4;

    // The item's scale while lifted.
    static qreal scale(bool overNewPage) { return overNewPage ? newPageScale : liftedScale; }

    struct Pose {
        qreal scale = liftedScale;
        // The wiggle's rotation about the item's centre.
        qreal angleDegrees = 0;
        // Moves only sideways: no plate.
        bool horizontal = false;
        // 1 while lifted; on the way home the plate and shadow fade with it.
        qreal strength = 1;
    };

    // Draws `snapshot` (the item at rest, as large as `frame` grown by
    // `overhang`, in points) lifted at `frame`. The overhang is chrome that
    // stands over the item's edges, such as a widget's size label.
    void paint(QPainter& painter, const QRectF& frame, const QPixmap& snapshot, const Pose& pose,
               const QMarginsF& overhang = {});

private:
    const QImage& shadow(const QSizeF& size, qreal ratio, bool horizontal);

    QImage m_shadow;
    QSizeF m_shadowSize;
    qreal m_shadowRatio = 0;
    bool m_shadowHorizontal = false;
};

}  // namespace kelto
