#include "ui/kit/ShadowPicture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kelto {

namespace {

// Three box blurs in a row come close to a Gaussian blur.
constexpr int shadowBlurPasses = 3;

// One box blur along a line of `count` alpha values `stride` apart, the
// values beyond its ends taken as those at its ends.
void boxBlurLine(uchar* line, int count, int stride, int radius, std::vector<int>& scratch) {
    scratch.assign(size_t(count), 0);
    for (int i = 0; i < count; ++i)
        scratch[size_t(i)] = line[i * stride];
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += scratch[size_t(std::clamp(i, 0, count - 1))];
    for (int i = 0; i < count; ++i) {
        line[i * stride] = uchar(sum / window);
        sum += scratch[size_t(std::clamp(i + radius + 1, 0, count - 1))] -
               scratch[size_t(std::clamp(i - radius, 0, count - 1))];
    }
}

void blurAlpha(QImage& alpha, qreal deviation) {
    // The box width that gives this deviation over the passes.
    const int radius =
        std::max(1, int(std::lround(std::sqrt(12 * deviation * deviation / shadowBlurPasses + 1) / 2)));
    std::vector<int> scratch;
    const int stride = int(alpha.bytesPerLine());
    for (int pass = 0; pass < shadowBlurPasses; ++pass) {
        for (int y = 0; y < alpha.height(); ++y)
            boxBlurLine(alpha.scanLine(y), alpha.width(), 1, radius, scratch);
        for (int x = 0; x < alpha.width(); ++x)
            boxBlurLine(alpha.bits() + x, alpha.height(), stride, radius, scratch);
    }
}

}  // namespace

QImage shadowPicture(const QPainterPath& shape, const QSizeF& size, qreal ratio, qreal deviation, qreal opacity) {
    QImage alpha((size * ratio).toSize(), QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter painter(&alpha);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(ratio, ratio);
        painter.fillPath(shape, QColor(0, 0, 0, int(std::lround(255 * std::clamp<qreal>(opacity, 0, 1)))));
    }
    blurAlpha(alpha, deviation * ratio);
    QImage shadow = alpha.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(ratio);
    return shadow;
}

}  // namespace kelto
