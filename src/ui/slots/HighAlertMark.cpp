/*
 * Draws the keep-awake ring and cup and keeps the arc in step with the time left. WhileShowing
 * switches the ticking on and off with the view's visibility; each timeout redraws and arms the
 * next tick, and a store change does the same while the view is shown. scheduleTick() alone
 * decides whether a tick is needed. Painting asks the store for its state directly, so only the
 * style, the sizes and the showing flag are kept here.
 */
#include "ui/slots/HighAlertMark.h"

#include "core/Clock.h"
#include "model/controls/HighAlert.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SymbolFont.h"
#include "ui/kit/WhileShowing.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kelto {

namespace {
constexpr qreal highAlertTrackOnOpacity = 0.28;
constexpr qreal highAlertTrackOffOpacity = 0.14;
constexpr qreal highAlertCupOffOpacity = 0.45;
// The whole mark where the session cannot keep awake.
constexpr qreal highAlertUnavailableOpacity = 0.45;
constexpr qreal highAlertCupShare = 0.42;
constexpr qint64 highAlertMinuteMs = 60'000;
}  // namespace

HighAlertMark::HighAlertMark(HighAlert& alert, const Clock& clock, const SlotStyle& style, QWidget* parent)
    : QWidget(parent), m_alert(alert), m_clock(clock), m_style(style), m_minuteTick(clock.makeTimer()) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&m_alert, &HighAlert::changed, this, &HighAlertMark::storeChanged);
    connect(m_minuteTick.get(), &ClockTimer::timeout, this, [this] {
        update();
        scheduleTick();
    });
    m_whileShowing = std::make_unique<WhileShowing>(
        *this, [this] { startTicking(); }, [this] { stopTicking(); });
}

HighAlertMark::~HighAlertMark() = default;

QColor HighAlertMark::accent() {
    return Ink::orange();
}

void HighAlertMark::setStyle(const SlotStyle& style) {
    if (style == m_style)
        return;
    m_style = style;
    update();
}

void HighAlertMark::setMark(qreal size, qreal line) {
    m_size = size;
    m_line = line;
    // sizeHint() follows m_size, so the layout has to ask for it again.
    updateGeometry();
    update();
}

QRectF HighAlertMark::markFrame() const {
    // The mark shrinks to fit but does not grow past m_size: a size of 20 in a view 30 by 16 gives
    // a side of 16, placed at x 7, y 0.
    const qreal side = std::min({m_size, qreal(width()), qreal(height())});
    return QRectF((width() - side) / 2, (height() - side) / 2, side, side);
}

bool HighAlertMark::isTicking() const {
    return m_minuteTick->isActive();
}

QSize HighAlertMark::sizeHint() const {
    const int side = int(std::ceil(m_size));
    return {side, side};
}

void HighAlertMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = markFrame();
    const bool on = m_alert.isActive();
    // Set on the painter before anything is drawn, so it dims ring and cup alike, on top of their
    // own opacities. An active keep-awake is not dimmed.
    if (!on && !m_alert.isAvailable())
        painter.setOpacity(highAlertUnavailableOpacity);
    // The ring lies inside the frame: its line is inset by half its width.
    const QRectF ring = frame.adjusted(m_line / 2, m_line / 2, -m_line / 2, -m_line / 2);
    QColor track = accent();
    track.setAlphaF(float(on ? highAlertTrackOnOpacity : highAlertTrackOffOpacity));
    QPen trackPen(track, m_line, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    trackPen.setMiterLimit(10);
    painter.setPen(trackPen);
    painter.drawEllipse(ring);
    if (on) {
        const double share = m_alert.fraction(m_clock.now());
        // Angles are in sixteenths of a degree: a share of 0.25 spans -1440, a quarter turn
        // clockwise from the top.
        painter.setPen(QPen(accent(), m_line, Qt::SolidLine, Qt::RoundCap));
        // From twelve o'clock clockwise; Qt counts angles anticlockwise.
        painter.drawArc(ring, 90 * 16, -int(std::lround(share * 360 * 16)));
    }
    const qreal cup = frame.width() * highAlertCupShare;
    const QRectF cupFrame(frame.center().x() - cup / 2, frame.center().y() - cup / 2, cup, cup);
    SymbolFont::draw(painter, cupFrame, QStringLiteral("cup.and.saucer.fill"),
                     on ? accent() : Ink::white(highAlertCupOffOpacity));
}

void HighAlertMark::storeChanged() {
    update();
    // While hidden no tick is armed; startTicking() does that when the view is shown again.
    if (m_showing)
        scheduleTick();
}

void HighAlertMark::startTicking() {
    m_showing = true;
    scheduleTick();
}

void HighAlertMark::stopTicking() {
    // Cleared so that a store change while hidden cannot start the timer again.
    m_showing = false;
    m_minuteTick->stop();
}

void HighAlertMark::scheduleTick() {
    // Only a timed keep-awake changes from minute to minute.
    if (!m_showing || !m_alert.end()) {
        // Also cancels a tick armed earlier, for instance when the end time has since been
        // dropped.
        m_minuteTick->stop();
        return;
    }
    const qint64 now = m_clock.now().toMSecsSinceEpoch();
    // Integer division finds the current minute: at 125,000 ms the next one is 180,000, a wait of
    // 55 seconds. Exactly on a minute the wait is a full 60 seconds, so it is never zero. Working
    // it out anew for each tick keeps delays from adding up.
    const qint64 nextMinute = (now / highAlertMinuteMs + 1) * highAlertMinuteMs;
    m_minuteTick->start(double(nextMinute - now) / 1000.0);
}

}  // namespace kelto
