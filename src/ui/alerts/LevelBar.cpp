/*
 * Turns a level into a percentage and a two-part bar, passing it through clamped() first so that
 * text and fill agree on odd input.
 */
#include "ui/alerts/LevelBar.h"

#include "ui/kit/Ink.h"
#include "ui/kit/TileShape.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {
constexpr qreal kTrackOpacity = 0.22;
constexpr qreal kFillOpacity = 0.92;
}  // namespace

// NaN is caught first because std::clamp would hand it back unchanged, and rounding it has no
// defined result.
double LevelBar::clamped(double level) { return std::isnan(level) ? 0.0 : std::clamp(level, 0.0, 1.0); }

int LevelBar::percent(double level) { return int(std::lround(clamped(level) * 100)); }

qreal LevelBar::fillWidth(double level, qreal trackWidth, qreal height) {
    const double share = clamped(level);
    // On a track 100 wide and 6 high, level 0.5 fills 50 and level 0.02 fills 6 instead of 2. The
    // outer minimum keeps the fill inside a track narrower than its height.
    return std::min(trackWidth, std::max(trackWidth * share, share > 0 ? height : 0.0));
}

void LevelBar::paint(QPainter& painter, const QRectF& track, double level) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::white(kTrackOpacity));
    painter.drawPath(TileShape::capsule().path(track));
    const qreal fill = fillWidth(level, track.width(), track.height());
    // At level 0 only the track is drawn. A level of 0.001 still shows the circle, though
    // percent() gives 0.
    if (fill > 0) {
        painter.setBrush(Ink::white(kFillOpacity));
        painter.drawPath(TileShape::capsule().path(QRectF(track.topLeft(), QSizeF(fill, track.height()))));
    }
    painter.restore();
}

}  // namespace kelto
