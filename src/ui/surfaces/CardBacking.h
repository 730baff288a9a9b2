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
// The shadow is a blurred copy of the outline: blurring is far too slow
// for every frame, so it is rendered once into an image and rendered again
// only when the outline's size or form changes. One instance per view.
class CardBacking {
public:
    static constexpr qreal shadowOpacity = 0.55;
    static constexpr qreal shadowRadius = 12;
    static constexpr qreal shadowDrop = 6;

    void paint(QPainter& painter, const SurfaceInputs& in);

    // How many times the shadow image was rendered.
    int shadowRenders() const { return m_shadowRenders; }
    // The body's opacity: 1 but for an open glass design.
    static qreal bodyOpacity(const SurfaceInputs& in);
    // The shadow's opacity before the body's: only while open and asked for.
    static qreal shadowStrength(const SurfaceInputs& in);

private:
    struct ShadowKey {
        QSize size;  // device pixels
        NotchShape shape;
        qreal ratio = 1;
        bool operator==(const ShadowKey&) const = default;
    };

    void paintShadow(QPainter& painter, const SurfaceInputs& in, qreal opacity);
    const QImage& shadowFor(const SurfaceInputs& in, qreal ratio);

    QImage m_shadow;
    ShadowKey m_shadowKey;
    int m_shadowRenders = 0;
};

}  // namespace kelto
