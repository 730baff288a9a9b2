#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace kelto {

// The soft shadow under the alert bubble: black at 0.45, blurred by 14 and
// dropped 6 down. Blurring is the costly part of the bubble, so the picture
// is made once and made again only when the bubble's size, its corners or
// the screen's pixel ratio change.
class BubbleShadow {
public:
    static constexpr qreal kBlur = 14;
    static constexpr qreal kDrop = 6;
    static constexpr qreal kOpacity = 0.45;

    // Draws the shadow of a bubble at `frame` with corners of `radius`, at
    // `strength` (0 … 1) of its full darkness.
    void paint(QPainter& painter, const QRectF& frame, qreal radius, qreal strength);

    // The picture for a bubble of `size`, reaching `kBlur` beyond it on every
    // side, at the pixel ratio `dpr`.
    const QImage& image(const QSizeF& size, qreal radius, qreal dpr);
    // The picture made last; null before the first.
    const QImage& cached() const { return m_image; }

private:
    QImage render(const QSizeF& size, qreal radius, qreal dpr) const;

    QImage m_image;
    QSize m_pixels;
    qreal m_radius = -1;
    qreal m_dpr = 0;
};

}  // namespace kelto
