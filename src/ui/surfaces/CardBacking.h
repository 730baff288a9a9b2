#pragma once

#include "ui/surfaces/SurfaceInputs.h"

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
// between them stretched along the sides and over the inside. The corners
// are the open card's throughout the motion; the shadow only shows as the
// card opens. Without a compositing manager nothing beside the outline is
// shown, so there is no shadow to draw. One instance per view.
class CardBacking {
public:
    static constexpr qreal shadowOpacity = 0.55;
    static constexpr qreal shadowRadius = 12;
    static constexpr qreal shadowDrop = 6;

    void paint(QPainter& painter, const SurfaceInputs& in);

    // How many times the shadow picture was blurred.
    int shadowRenders() const { return m_shadowRenders; }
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

    void paintShadow(QPainter& painter, const SurfaceInputs& in, qreal opacity);
    const QImage& shadowFor(const NotchShape& shape, qreal ratio);

    QImage m_shadow;
    // The size of the picture's corner pieces, in pixels.
    int m_corner = 0;
    ShadowKey m_shadowKey;
    int m_shadowRenders = 0;
};

}  // namespace kelto
