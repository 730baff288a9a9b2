#include "ui/surfaces/CardBacking.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kelto {

namespace {

// One pass of a box blur of `radius` over the alpha values of one row or
// column (`count` values `stride` apart), edges held at zero.
void boxBlurLine(uchar* values, int count, int stride, int radius, std::vector<int>& sums) {
    sums.assign(size_t(count) + 1, 0);
    for (int i = 0; i < count; ++i)
        sums[size_t(i) + 1] = sums[size_t(i)] + values[i * stride];
    const int width = 2 * radius + 1;
    for (int i = 0; i < count; ++i) {
        const int from = std::max(0, i - radius);
        const int to = std::min(count, i + radius + 1);
        values[i * stride] = uchar((sums[size_t(to)] - sums[size_t(from)] + width / 2) / width);
    }
}

// A Gaussian of standard deviation `sigma`, closely enough: three box blurs
// along each axis.
void blurAlpha(QImage& alpha, qreal sigma) {
    const int radius = std::max(1, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
    std::vector<int> sums;
    uchar* bits = alpha.bits();
    const int stride = int(alpha.bytesPerLine());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < alpha.height(); ++y)
            boxBlurLine(bits + y * stride, alpha.width(), 1, radius, sums);
        for (int x = 0; x < alpha.width(); ++x)
            boxBlurLine(bits + x, alpha.height(), stride, radius, sums);
    }
}

}  // namespace

qreal CardBacking::bodyOpacity(const SurfaceInputs& in) {
    if (in.look.drawn() == NotchDesign::Black)
        return 1;
    return 1 - std::clamp(in.open, 0.0, 1.0);
}

qreal CardBacking::shadowStrength(const SurfaceInputs& in) {
    return in.shadowOn ? shadowOpacity * std::clamp(in.open, 0.0, 1.0) : 0;
}

void CardBacking::paint(QPainter& painter, const SurfaceInputs& in) {
    const qreal body = bodyOpacity(in);
    if (body <= 0)
        return;
    painter.save();
    painter.setOpacity(painter.opacity() * body);
    const qreal shadow = shadowStrength(in);
    if (shadow > 0)
        paintShadow(painter, in, shadow);
    painter.fillPath(in.outline(), Qt::black);
    painter.restore();
}

void CardBacking::paintShadow(QPainter& painter, const SurfaceInputs& in, qreal opacity) {
    // The scale the painter draws at, a device's pixel ratio and any scale
    // of a picture being taken included, in quarter steps so that a passing
    // swell does not make a new shadow every frame.
    const qreal ratio = std::max<qreal>(1, std::round(painter.deviceTransform().m11() * 4) / 4);
    const QImage& shadow = shadowFor(in, ratio);
    const qreal margin = shadowRadius * 2;
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    painter.drawImage(in.frame.topLeft() + QPointF(-margin, -margin + shadowDrop), shadow);
    painter.restore();
}

// The outline's shadow at full strength, with room for the blur on every
// side; the same image as long as the outline keeps its size and form.
const QImage& CardBacking::shadowFor(const SurfaceInputs& in, qreal ratio) {
    const qreal margin = shadowRadius * 2;
    const QSizeF logical = in.frame.size() + QSizeF(2 * margin, 2 * margin);
    const ShadowKey key{(logical * ratio).toSize(), in.shape, ratio};
    if (!m_shadow.isNull() && key == m_shadowKey)
        return m_shadow;
    QImage alpha(key.size, QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter outline(&alpha);
        outline.setRenderHint(QPainter::Antialiasing);
        outline.scale(ratio, ratio);
        outline.fillPath(in.shape.path(QRectF(QPointF(margin, margin), in.frame.size())), Qt::black);
    }
    // A shadow's radius is twice its blur's standard deviation.
    blurAlpha(alpha, shadowRadius / 2 * ratio);
    m_shadow = alpha.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_shadow.setDevicePixelRatio(ratio);
    m_shadowKey = key;
    ++m_shadowRenders;
    return m_shadow;
}

}  // namespace kelto
