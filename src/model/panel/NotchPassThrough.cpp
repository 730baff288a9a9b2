#include "model/panel/NotchPassThrough.h"

#include "core/Clock.h"
#include "platform/CursorControl.h"

#include <QCoreApplication>

#include <algorithm>

namespace kelto {

namespace {

// How close to a side of the housing a pointer moving towards it is caught.
constexpr qreal kApproachReach = 4;

// The housing's edges in y-up coordinates.
qreal leftEdge(const QRectF& notch) { return notch.x(); }
qreal rightEdge(const QRectF& notch) { return notch.x() + notch.width(); }
qreal bottomEdge(const QRectF& notch) { return notch.y(); }
qreal topEdge(const QRectF& notch) { return notch.y() + notch.height(); }

}  // namespace

NotchPassThrough::NotchPassThrough(CursorControl& cursor, const Clock& clock, QObject* parent)
    : QObject(parent), m_cursor(cursor), m_watchdog(clock.makeTimer()) {
    connect(m_watchdog.get(), &ClockTimer::timeout, this, &NotchPassThrough::release);
    if (auto* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &NotchPassThrough::release);
}

// Nobody else could bring back a cursor this object hid.
NotchPassThrough::~NotchPassThrough() { release(); }

bool NotchPassThrough::handle(QPointF delta, std::optional<QPointF> last, QRectF notch) {
    if (!(notch.width() > 0))
        return false;
    m_notch = notch;
    if (m_virtual)
        return moveCaptured(delta);
    const QPointF pointer = m_cursor.location();
    if (pointer.y() < bottomEdge(notch))
        return false;
    return catchJumpAcross(delta, last, pointer) || catchApproach(delta, pointer);
}

void NotchPassThrough::release() {
    if (m_virtual)
        releaseAt(*m_virtual);
}

// The virtual point follows the mouse but never rises into the menu bar's
// top line; it is released once it leaves the housing.
bool NotchPassThrough::moveCaptured(QPointF delta) {
    const QPointF moved(m_virtual->x() + delta.x(), std::min(topEdge(m_notch) - 1, m_virtual->y() - delta.y()));
    m_virtual = moved;
    m_watchdog->start(watchdogSeconds);
    const bool outside = moved.x() <= leftEdge(m_notch) || moved.x() >= rightEdge(m_notch)
                         || moved.y() < bottomEdge(m_notch);
    if (outside) {
        releaseAt(moved);
        return false;
    }
    return true;
}

// A fast movement can take the pointer from one side of the housing to the
// other in a single event. The cursor is parked at the side it came from and
// the crossing goes on inside the housing.
bool NotchPassThrough::catchJumpAcross(QPointF delta, std::optional<QPointF> last, QPointF pointer) {
    if (!last || last->y() < bottomEdge(m_notch))
        return false;
    const qreal left = leftEdge(m_notch);
    const qreal right = rightEdge(m_notch);
    const bool fromLeft = last->x() <= left && pointer.x() >= right;
    const bool fromRight = last->x() >= right && pointer.x() <= left;
    if (!fromLeft && !fromRight)
        return false;
    const qreal x = std::min(std::max(last->x() + delta.x(), left + 1), right - 1);
    capture(QPointF(x, pointer.y()), QPointF(fromLeft ? left : right, pointer.y()));
    return true;
}

bool NotchPassThrough::catchApproach(QPointF delta, QPointF pointer) {
    const qreal left = leftEdge(m_notch);
    const qreal right = rightEdge(m_notch);
    if (delta.x() > 0 && pointer.x() >= left - kApproachReach && pointer.x() <= left) {
        capture(QPointF(left + 1, pointer.y()), std::nullopt);
        return true;
    }
    if (delta.x() < 0 && pointer.x() >= right && pointer.x() <= right + kApproachReach) {
        capture(QPointF(right - 1, pointer.y()), std::nullopt);
        return true;
    }
    return false;
}

void NotchPassThrough::capture(QPointF virtualPoint, std::optional<QPointF> park) {
    m_virtual = virtualPoint;
    if (park)
        m_cursor.warp(*park);
    m_cursor.setAssociated(false);
    if (!m_hidden)
        hideCursor();
    m_watchdog->start(watchdogSeconds);
}

void NotchPassThrough::releaseAt(QPointF point) {
    m_virtual.reset();
    m_watchdog->stop();
    m_cursor.warp(exitPoint(point));
    m_cursor.setAssociated(true);
    if (m_hidden) {
        m_cursor.show();
        m_hidden = false;
    }
    Q_EMIT captureEnded();
}

// Below the housing a point stays where it is; at its height it is kept
// outside: beside the side it is on, or 1 point beyond the nearer side
// (the right one at equal distance).
QPointF NotchPassThrough::exitPoint(QPointF point) const {
    if (point.y() < bottomEdge(m_notch))
        return point;
    const qreal left = leftEdge(m_notch);
    const qreal right = rightEdge(m_notch);
    qreal x = point.x();
    if (x <= left)
        x = std::min(left - 1, x);
    else if (x >= right)
        x = std::max(right + 1, x);
    else
        x = (x - left < right - x) ? left - 1 : right + 1;
    return QPointF(x, point.y());
}

void NotchPassThrough::hideCursor() {
    if (!m_backgroundControlAsked) {
        m_backgroundControlAsked = true;
        // Refused, the cursor is still hidden while the program is active.
        m_cursor.allowBackgroundControl();
    }
    m_cursor.hide();
    m_hidden = true;
}

}  // namespace kelto
