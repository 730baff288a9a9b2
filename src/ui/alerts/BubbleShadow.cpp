#include "ui/alerts/BubbleShadow.h"

#include "ui/kit/TileShape.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kelto {

namespace {

// Three box blurs in a row come close to a Gaussian blur; the blur radius
// is taken as twice the deviation, as the shadow's radius means it.
constexpr int kPasses = 3;

// One box blur along a line of `count` alpha values `stride` apart.
void boxBlurLine(uchar* line, int count, int stride, int radius, std::vector<int>& scratch) {
    scratch.assign(count, 0);
    for (int i = 0; i < count; ++i)
        scratch[i] = line[i * stride];
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += scratch[std::clamp(i, 0, count - 1)];
    for (int i = 0; i < count; ++i) {
        line[i * stride] = uchar(sum / window);
        sum += scratch[std::clamp(i + radius + 1, 0, count - 1)] - scratch[std::clamp(i - radius, 0, count - 1)];
    }
}

void blurAlpha(QImage& alpha, qreal deviation) {
    // The box width that gives this deviation over the passes.
    const int radius = std::max(1, int(std::lround(std::sqrt(12 * deviation * deviation / kPasses + 1) / 2)));
    std::vector<int> scratch;
    const int stride = int(alpha.bytesPerLine());
    for (int pass = 0; pass < kPasses; ++pass) {
        for (int y = 0; y < alpha.height(); ++y)
            boxBlurLine(alpha.scanLine(y), alpha.width(), 1, radius, scratch);
        for (int x = 0; x < alpha.width(); ++x)
            boxBlurLine(alpha.bits() + x, alpha.height(), stride, radius, scratch);
    }
}

}  // namespace

const QImage& BubbleShadow::image(const QSizeF& size, qreal radius, qreal dpr) {
    const QSize pixels = (size * dpr).toSize();
    if (m_image.isNull() || pixels != m_pixels || radius != m_radius || dpr != m_dpr) {
        m_image = render(size, radius, dpr);
        m_pixels = pixels;
        m_radius = radius;
        m_dpr = dpr;
    }
    return m_image;
}

QImage BubbleShadow::render(const QSizeF& size, qreal radius, qreal dpr) const {
    const QSizeF padded = size + QSizeF(2 * kBlur, 2 * kBlur);
    QImage alpha((padded * dpr).toSize(), QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter painter(&alpha);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(dpr, dpr);
        painter.fillPath(TileShape::rounded(radius).path(QRectF(QPointF(kBlur, kBlur), size)),
                         QColor(0, 0, 0, int(std::lround(255 * kOpacity))));
    }
    blurAlpha(alpha, kBlur * dpr / 2);
    QImage shadow = alpha.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(dpr);
    return shadow;
}

void BubbleShadow::paint(QPainter& painter, const QRectF& frame, qreal radius, qreal strength) {
    if (strength <= 0 || frame.isEmpty())
        return;
    const QImage& picture = image(frame.size(), radius, painter.device()->devicePixelRatioF());
    painter.save();
    painter.setOpacity(painter.opacity() * std::min<qreal>(strength, 1));
    painter.drawImage(frame.topLeft() + QPointF(-kBlur, kDrop - kBlur), picture);
    painter.restore();
}

}  // namespace kelto
