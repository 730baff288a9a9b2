#pragma once

#include <QPainterPath>
#include <QRectF>

namespace kelto {

// The outline of a tile, chip, plate or button: a capsule (half-round ends
// on the shorter side; a circle on a square) or a rectangle with rounded
// corners of a fixed radius.
class TileShape {
public:
    static constexpr TileShape capsule() { return TileShape(true, 0); }
    static constexpr TileShape rounded(qreal radius) { return TileShape(false, radius); }
    static constexpr TileShape rectangle() { return TileShape(false, 0); }

    bool isCapsule() const { return m_capsule; }
    qreal radius() const { return m_radius; }

    // The outline filling `frame`, shrunk by `inset` on every side (its
    // corners shrink with it, so a border drawn on it lies inside the shape).
    QPainterPath path(const QRectF& frame, qreal inset = 0) const;

private:
    constexpr TileShape(bool capsule, qreal radius) : m_capsule(capsule), m_radius(radius) {}

    bool m_capsule;
    qreal m_radius;
};

}  // namespace kelto
