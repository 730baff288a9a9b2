/*
 * Turns provider statuses into thin horizontal bars and their tooltip. shown() picks the
 * providers, and size(), toolTip() and paint() all go through it, so they agree on number and
 * order. paint() centres the stack in its frame and hands each bar to paintBar(), which draws a
 * track and the filled share. The struct keeps no state beyond its input fields, so a call works
 * from their current values.
 */
#include "ui/slots/AllowanceBars.h"

#include "model/notchview/AgentSlotSelection.h"
#include "model/usage/ProviderColor.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace kelto {

QColor AllowanceBars::color(const QString& providerId) {
    return providerColor(providerId);
}

QList<ProviderStatus> AllowanceBars::shown() const {
    return AgentSlotSelection::restingRings(providers);
}

std::optional<double> AllowanceBars::fraction(const ProviderStatus& status) const {
    return AgentSlotSelection::fraction(status, windowLabel);
}

// With a width of 40 and a shortest of 3.5, a share of 0.5 gives 20, 0.02 gives 3.5 instead of
// 0.8, and 1.2 gives 40. The upper bound is raised to `shortest` for narrower widths because
// std::clamp needs its bounds in order.
qreal AllowanceBars::fillLength(qreal width, double share, qreal shortest) {
    return std::clamp<qreal>(width * share, shortest, std::max(width, shortest));
}

void AllowanceBars::paintBar(QPainter& painter, const QRectF& frame, const QColor& tint, std::optional<double> share,
                             qreal shortest) {
    const qreal radius = frame.height() / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor track = tint;
    track.setAlphaF(tint.alphaF() * kTrackOpacity);
    painter.setBrush(track);
    painter.drawRoundedRect(frame, radius, radius);
    // A NaN compares false with both bounds and would come out of the clamp unchanged, so it is
    // stopped here.
    if (share && std::isfinite(*share)) {
        painter.setBrush(tint);
        painter.drawRoundedRect(QRectF(frame.topLeft(), QSizeF(fillLength(frame.width(), *share, shortest),
                                                               frame.height())),
                                radius, radius);
    }
    painter.restore();
}

std::optional<qreal> AllowanceBars::fillWidth(const ProviderStatus& status) const {
    const std::optional<double> share = fraction(status);
    if (!share || !std::isfinite(*share))
        return std::nullopt;
    return fillLength(width, *share, kBarHeight);
}

QSizeF AllowanceBars::size() const {
    const qsizetype count = shown().size();
    // With no bars the formula below would count minus one gap and give a negative height.
    if (count == 0)
        return QSizeF(width, 0);
    // Three bars take 10.5 for themselves plus two gaps.
    return QSizeF(width, count * kBarHeight + (count - 1) * kSpacing);
}

QString AllowanceBars::toolTip() const {
    QStringList parts;
    for (const ProviderStatus& status : shown())
        parts << status.label + u' ' + status.headline;
    return parts.join(QStringLiteral(" · "));
}

void AllowanceBars::paint(QPainter& painter, const QRectF& frame) const {
    const QSizeF whole = size();
    QPointF origin(frame.center().x() - whole.width() / 2, frame.center().y() - whole.height() / 2);
    painter.save();
    for (const ProviderStatus& status : shown()) {
        // The opacity weakens the track as well: for an opaque colour its 0.22 becomes 0.11 on a
        // stale bar.
        painter.setOpacity(status.stale ? kStaleOpacity : 1.0);
        paintBar(painter, QRectF(origin, QSizeF(width, kBarHeight)), color(status.id), fraction(status), kBarHeight);
        origin.ry() += kBarHeight + kSpacing;
    }
    painter.restore();
}

}  // namespace kelto
