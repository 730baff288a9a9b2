/*
 * Paints a provider's used share as an arc over a faint full circle. setStatus() and setSide()
 * store their input and ask for a repaint; paintEvent() then derives arc length and colour from
 * the stored status through arcShare() and arcColor(), so nothing derived can go out of date.
 */
#include "ui/slots/MiniRing.h"

#include "model/usage/AgentAllowance.h"
#include "ui/kit/Ink.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace kelto {

MiniRing::MiniRing(const ProviderStatus& status, qreal side, QWidget* parent) : QWidget(parent), m_side(side) {
    setAttribute(Qt::WA_TranslucentBackground);
    setStatus(status);
}

void MiniRing::setStatus(const ProviderStatus& status) {
    m_status = status;
    setToolTip(QStringList{status.label, status.headline, status.detail}.join(QStringLiteral(" · ")));
    update();
}

// Only a changed side alters the size hint, so an equal one returns before the layout is asked
// again.
void MiniRing::setSide(qreal side) {
    if (side == m_side)
        return;
    m_side = side;
    updateGeometry();
    update();
}

// A missing, infinite or NaN fraction gives no arc. Others are clamped: 0 becomes 0.004, still a
// visible dot, and 1.3 becomes 1.0, one full turn.
std::optional<double> MiniRing::arcShare() const {
    if (!m_status.fraction || !std::isfinite(*m_status.fraction))
        return std::nullopt;
    return std::clamp(*m_status.fraction, kSmallestArc, 1.0);
}

// Blocked is tested first, so it wins over the warning colour even at a high share.
QColor MiniRing::arcColor() const {
    if (m_status.blocked)
        return Ink::negative();
    if (m_status.fraction && *m_status.fraction >= AgentAllowance::kWarningShare)
        return Ink::warning();
    return Ink::primary(0.75);
}

QSize MiniRing::sizeHint() const {
    const int side = int(std::ceil(m_side));
    return QSize(side, side);
}

void MiniRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_status.stale ? kStaleOpacity : 1.0);
    // A view smaller than the wanted side shrinks the ring instead of cutting it off.
    const qreal side = std::min<qreal>({m_side, qreal(width()), qreal(height())});
    // The line stays inside the square.
    const qreal inset = kLineWidth / 2;
    const QRectF circle(QRectF(rect()).center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    const QRectF path = circle.adjusted(inset, inset, -inset, -inset);

    painter.setPen(QPen(Ink::primary(0.16), kLineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(path);
    // A share of 0.25 gives 0.25 * 360 * 16 = 1440 units, negated to run clockwise.
    if (const std::optional<double> share = arcShare()) {
        painter.setPen(QPen(arcColor(), kLineWidth, Qt::SolidLine, Qt::RoundCap));
        // Qt counts sixteenths of a degree, counter-clockwise from three
        // o'clock: start at twelve and run clockwise.
        painter.drawArc(path, 90 * 16, -int(std::lround(*share * 360 * 16)));
    }
}

}  // namespace kelto
