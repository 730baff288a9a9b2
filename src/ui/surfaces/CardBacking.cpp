#include "ui/surfaces/CardBacking.h"

#include "model/panel/NotchMetrics.h"
#include "ui/kit/Ink.h"
#include "ui/kit/ShadowPicture.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace kelto {

namespace {

// How far the blur reaches beyond the outline, and into it.
constexpr qreal kMargin = CardBacking::shadowRadius * 2;

// The open card's outline, which the shadow is blurred from.
NotchShape openShape(const NotchShape& shape) {
    NotchMetrics metrics;
    metrics.floating = shape.floating;
    return NotchShape::forState(true, metrics, shape.edge);
}

// The four edges of a nine-piece layout along one axis: from `start`,
// `length` long, with pieces of `corner` at both ends (less when the length
// leaves no room for both).
std::array<qreal, 4> cuts(qreal start, qreal length, qreal corner) {
    const qreal end = std::min(corner, length / 2);
    return {start, start + end, start + length - end, start + length};
}

// The strips are made a little longer than asked for, so a card that grows
// frame by frame makes them a few times, not on every frame.
constexpr int kStripStep = 256;

// `source`'s pixels in the rectangle (x, y, width, height) repeated to a
// picture of `size`: a column repeated across, or a row repeated down.
QImage repeated(const QImage& source, const QRect& piece, const QSize& size) {
    QImage strip(size, source.format());
    strip.setDevicePixelRatio(source.devicePixelRatio());
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        if (piece.width() == 1) {
            std::fill(line, line + size.width(), source.pixel(piece.left(), piece.top() + y));
        } else {
            const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(piece.top())) + piece.left();
            std::copy(from, from + size.width(), line);
        }
    }
    return strip;
}

}  // namespace

qreal CardBacking::bodyOpacity(const SurfaceInputs& in) {
    if (in.look.drawn() == NotchDesign::Black)
        return 1;
    return 1 - std::clamp(in.open, 0.0, 1.0);
}

qreal CardBacking::shadowStrength(const SurfaceInputs& in) {
    if (!in.shadowOn || !in.look.compositing)
        return 0;
    return shadowOpacity * std::clamp(in.open, 0.0, 1.0);
}

void CardBacking::paint(QPainter& painter, const SurfaceInputs& in) {
    const qreal body = bodyOpacity(in);
    if (body <= 0)
        return;
    // An opaque body hides what lies under the outline.
    const bool opaque = body >= 1 && painter.opacity() >= 1;
    painter.save();
    painter.setOpacity(painter.opacity() * body);
    const qreal shadow = shadowStrength(in);
    if (shadow > 0)
        paintShadow(painter, in, shadow, opaque);
    painter.fillPath(in.outline(), Ink::black());
    painter.restore();
}

void CardBacking::paintShadow(QPainter& painter, const SurfaceInputs& in, qreal opacity, bool insideCovered) {
    // The scale the painter draws at, a device's pixel ratio and any scale
    // of a picture being taken included, in quarter steps so that a passing
    // swell does not make a new shadow every frame.
    const qreal ratio = std::max<qreal>(1, std::round(painter.deviceTransform().m11() * 4) / 4);
    const QImage& shadow = shadowFor(in.shape, ratio);
    const qreal corner = m_corner / ratio;
    const QRectF area = in.frame.adjusted(-kMargin, -kMargin + shadowDrop, kMargin, kMargin + shadowDrop);
    const std::array<qreal, 4> xs = cuts(area.left(), area.width(), corner);
    const std::array<qreal, 4> ys = cuts(area.top(), area.height(), corner);
    const int far = shadow.width() - m_corner;
    const std::array<int, 4> sources = {0, m_corner, far, shadow.width()};
    const Strips& strips = stripsFor(int(std::ceil(std::max(xs[2] - xs[1], ys[2] - ys[1]) * ratio)) + 1);
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF target(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1]));
            if (target.width() <= 0 || target.height() <= 0)
                continue;
            if (row == 1 && column == 1) {
                // The inside lies under the outline's body.
                if (!insideCovered)
                    painter.fillRect(target, m_inside);
                continue;
            }
            const QRectF source(QPointF(sources[column], sources[row]),
                                QPointF(sources[column + 1], sources[row + 1]));
            if (row == 1 || column == 1) {
                const QImage& strip = row == 0 ? strips.top
                                      : row == 2 ? strips.bottom
                                      : column == 0 ? strips.left
                                                    : strips.right;
                const QSizeF along = row == 1 ? QSizeF(source.width(), target.height() * ratio)
                                              : QSizeF(target.width() * ratio, source.height());
                painter.drawImage(target, strip, QRectF(QPointF(0, 0), along));
                continue;
            }
            painter.drawImage(target, shadow, source);
        }
    }
    painter.restore();
}

// The sides at least `length` pixels long, made again only for a longer
// side than they have.
const CardBacking::Strips& CardBacking::stripsFor(int length) {
    if (m_strips.length >= length && !m_strips.top.isNull())
        return m_strips;
    const int made = (length + kStripStep - 1) / kStripStep * kStripStep;
    const int far = m_shadow.width() - m_corner;
    m_strips = {.top = repeated(m_shadow, QRect(m_corner, 0, 1, m_corner), QSize(made, m_corner)),
                .bottom = repeated(m_shadow, QRect(m_corner, far, 1, m_corner), QSize(made, m_corner)),
                .left = repeated(m_shadow, QRect(0, m_corner, m_corner, 1), QSize(m_corner, made)),
                .right = repeated(m_shadow, QRect(far, m_corner, m_corner, 1), QSize(m_corner, made)),
                .length = made};
    ++m_stripRenders;
    return m_strips;
}

// The open outline's shadow at full strength, just large enough for its
// corner pieces with one pixel of straight edge between them, with room for
// the blur on every side; the same picture for the whole life of the view
// but for a change of edge, of floating or of the scale drawn at.
const QImage& CardBacking::shadowFor(const NotchShape& shape, qreal ratio) {
    const NotchShape open = openShape(shape);
    const ShadowKey key{open, ratio};
    if (!m_shadow.isNull() && key == m_shadowKey)
        return m_shadow;
    // A corner piece holds the blur outside, the curves, and the blur inside.
    const qreal corner = 2 * kMargin + open.topRadius + open.bottomRadius;
    m_corner = int(std::ceil(corner * ratio));
    const qreal side = (2 * m_corner + 1) / ratio;
    const QRectF outline(kMargin, kMargin, side - 2 * kMargin, side - 2 * kMargin);
    // A shadow's radius is twice its blur's standard deviation.
    m_shadow = shadowPicture(open.path(outline), QSizeF(side, side), ratio, shadowRadius / 2);
    m_inside = Ink::black(qAlpha(m_shadow.pixel(m_corner, m_corner)) / 255.0);
    m_shadowKey = key;
    // The sides come from the new picture.
    m_strips = {};
    ++m_shadowRenders;
    return m_shadow;
}

}  // namespace kelto
