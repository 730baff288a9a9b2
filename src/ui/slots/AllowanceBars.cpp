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

std::optional<qreal> AllowanceBars::fillWidth(const ProviderStatus& status) const {
    const std::optional<double> share = fraction(status);
    if (!share || !std::isfinite(*share))
        return std::nullopt;
    return std::clamp<qreal>(width * *share, kBarHeight, std::max(width, kBarHeight));
}

QSizeF AllowanceBars::size() const {
    const qsizetype count = shown().size();
    if (count == 0)
        return QSizeF(width, 0);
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
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal radius = kBarHeight / 2;
    for (const ProviderStatus& status : shown()) {
        const QColor tint = color(status.id);
        painter.setOpacity(status.stale ? kStaleOpacity : 1.0);
        QColor track = tint;
        track.setAlphaF(tint.alphaF() * kTrackOpacity);
        painter.setBrush(track);
        painter.drawRoundedRect(QRectF(origin, QSizeF(width, kBarHeight)), radius, radius);
        if (const std::optional<qreal> fill = fillWidth(status)) {
            painter.setBrush(tint);
            painter.drawRoundedRect(QRectF(origin, QSizeF(*fill, kBarHeight)), radius, radius);
        }
        origin.ry() += kBarHeight + kSpacing;
    }
    painter.restore();
}

}  // namespace kelto
