#pragma once

#include "ui/surfaces/SurfaceInputs.h"

#include <QColor>
#include <QImage>

class QPainter;

namespace kelto {

// The notch's black body under the clipped surfaces, with the open card's
// shadow. Closed, the body makes the notch opaque black; open, it stays for
// the black design and fades away for the glass designs, so their glass
// shows.
//
// The shadow is a blurred copy of the outline. Blurring is far too slow for
// every frame of the open/close motion, whose outline changes size on each,
// so one picture is blurred from the open outline at a small size and laid
// out in nine pieces over any size: its corners as they are, the pixel
// between them repeated along the sides and over the inside. The corners
// are the open card's throughout the motion; the shadow only shows as the
// card opens. Without a compositing manager nothing beside the outline is
// shown, so there is no shadow to draw. One instance per view.
//
// Stretching a picture costs far more per pixel than copying one, so the
// sides are kept as strips already as long as the longest side drawn so
// far, of which each frame copies as much as it needs, and the inside,
// one colour, is filled, or left out where the opaque body covers it.
class CardBacking {
public:
    static constexpr qreal shadowOpacity = 0.55;
    static constexpr qreal shadowRadius = 12;
    static constexpr qreal shadowDrop = 6;

    void paint(QPainter& painter, const SurfaceInputs& in);

    // How many times the shadow picture was blurred, and its sides' strips
    // made.
    int shadowRenders() const { return m_shadowRenders; }
    int stripRenders() const { return m_stripRenders; }
    // The body's opacity: 1 but for an open glass design.
    static qreal bodyOpacity(const SurfaceInputs& in);
    // The shadow's opacity before the body's: only while open, asked for
    // and shown by a compositing manager.
    static qreal shadowStrength(const SurfaceInputs& in);

private:
    struct ShadowKey {
        NotchShape shape;
        qreal ratio = 1;
        bool operator==(const ShadowKey&) const = default;
    };

    // The sides of the shadow picture repeated to a length in pixels: the
    // top and bottom ones along, the left and right ones down.
    struct Strips {
        QImage top, bottom, left, right;
        int length = 0;
    };

    void paintShadow(QPainter& painter, const SurfaceInputs& in, qreal opacity, bool insideCovered);
    const QImage& shadowFor(const NotchShape& shape, qreal ratio);
    const Strips& stripsFor(int length);

    QImage m_shadow;
    // The size of the picture's corner pieces, in pixels.
    int m_corner = 0;
    // The colour of the picture's inside.
    QColor m_inside;
    ShadowKey m_shadowKey;
    Strips m_strips;
    int m_shadowRenders = 0;
    int m_stripRenders = 0;
};

}  // namespace kelto
