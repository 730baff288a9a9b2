/*
 * Draws a faint full circle, an arc over it for the known share, and a text on top. arcShare()
 * decides whether there is an arc and how long it is; paint() turns that share into Qt's angle
 * units.
 */
#include "ui/kit/ValueRing.h"

#include "ui/kit/SizeInk.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr TextStyle kCentreText =
    TextStyle(11.5, QFont::DemiBold).withMonospacedDigits().withMinimumScale(0.7);
// Qt measures arcs in sixteenths of a degree, counter-clockwise from three
// o'clock.
constexpr int kTwelveOClock = 90 * 16;
constexpr int kFullTurn = 360 * 16;

}  // namespace

std::optional<double> ValueRing::arcShare() const {
    // Without the NaN test, the comparisons below would turn such a value into the smallest arc,
    // as if it were known.
    if (!fraction || std::isnan(*fraction))
        return std::nullopt;
    return std::max(kSmallestArc, std::min(*fraction, 1.0));
}

void ValueRing::paint(QPainter& painter, const QRectF& frame) const {
    const qreal side = std::min(frame.width(), frame.height());
    QRectF circle(0, 0, side, side);
    circle.moveCenter(frame.center());
    // Half the line's width, so the outer edge of the stroke touches the square instead of
    // crossing it.
    const qreal inset = line / 2;
    const QRectF path = circle.adjusted(inset, inset, -inset, -inset);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor track = tint;
    track.setAlphaF(float(tint.alphaF() * kTrackOpacity));
    painter.setPen(QPen(track, line, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawEllipse(path);
    if (const std::optional<double> share = arcShare()) {
        painter.setPen(QPen(tint, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A negative span runs clockwise: a share of 0.25 gives -1440 sixteenths, a quarter turn
        // ending at three o'clock.
        painter.drawArc(path, kTwelveOClock, -int(std::lround(*share * kFullTurn)));
    }
    painter.restore();

    const QRectF textFrame = frame.adjusted(kTextPadding, kTextPadding, -kTextPadding, -kTextPadding);
    kCentreText.drawLine(painter, textFrame, text, SizeInk::primary());
}

}  // namespace kelto
