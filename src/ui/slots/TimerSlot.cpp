/*
 * Turns the focus timer's state into one of four looks, worked out anew from the timer and the
 * clock each time rather than stored here. Three of them are rows built by row(); the fourth, the
 * ring, is painted by hand. drawsRing() decides for both sizeHint() and paintEvent(), so the size
 * asked for and the picture drawn agree. A ticker and the timer's own signals both lead to
 * follow().
 */
#include "ui/slots/TimerSlot.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "model/timer/FocusTimer.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/slots/SlotTicker.h"

#include <QPainter>

namespace kelto {

namespace {

// The timer's time in a large place stands out above the other large
// readings.
constexpr qreal timerSlotLargePoints = 18;

}  // namespace

TimerSlot::TimerSlot(FocusTimer& timer, const Clock& clock, const SlotStyle& style, QWidget* parent)
    : SlotView(style, Clicks::Ignored, parent), m_timer(timer), m_clock(clock),
      m_ticker(SlotTicker::every(1, *this, clock, [this] { follow(); })) {
    // The signals bring a change in at once instead of at the next tick. The braced list compiles
    // only while all four signals share one signature.
    for (auto signal : {&FocusTimer::endChanged, &FocusTimer::pausedChanged, &FocusTimer::justFinishedChanged,
                        &FocusTimer::lengthChanged})
        connect(&timer, signal, this, [this] { follow(); });
}

// Defined here because the header only declares SlotTicker, and deleting it through the unique_ptr
// needs the full type.
TimerSlot::~TimerSlot() = default;

bool TimerSlot::drawsRing() const { return !m_timer.justFinished() && m_timer.running() && !style().open; }

QColor TimerSlot::timerColor() const { return m_timer.paused() ? Ink::primary(0.5) : Ink::orange(); }

// Seven units stay free above and below: a band of 30 gives a ring of 16, one of 34 or more the
// full 20, and the lower bound of 1 keeps a very thin band from giving a zero or negative size.
qreal TimerSlot::ringSide() const { return std::max<qreal>(1, std::min<qreal>(20, style().bandHeight - 14)); }

qreal TimerSlot::progress() const { return m_timer.remainingShare(m_clock.now()); }

SlotRow TimerSlot::row() const {
    const qreal textPoints = style().large ? timerSlotLargePoints : style().base;
    // Asked before running(), as in drawsRing(), so the finished message wins over the time left.
    if (m_timer.justFinished())
        return SlotRow()
            .symbol(QStringLiteral("checkmark"), textPoints, Ink::green())
            .text(L("fertig"), TextStyle(textPoints, QFont::DemiBold).withMinimumScale(0.75), Ink::green());
    if (m_timer.running())
        return SlotRow().text(FocusTimer::format(m_timer.remaining(m_clock.now())),
                              TextStyle(textPoints, QFont::DemiBold).withMonospacedDigits(), timerColor());
    return SlotRow().symbol(QStringLiteral("timer"), 10, Ink::primary(0.3));
}

QSize TimerSlot::sizeHint() const {
    if (drawsRing())
        return QSizeF(ringSide(), ringSide()).toSize();
    return SlotView::sizeHint();
}

// Beside the closed band: a faint full circle, the arc of the time left
// from twelve o'clock, and the timer symbol in the middle.
void TimerSlot::paintEvent(QPaintEvent* event) {
    if (!drawsRing()) {
        SlotView::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = ringSide();
    const QRectF square(QPointF(width() / 2.0 - side / 2, height() / 2.0 - side / 2), QSizeF(side, side));
    // Half the pen's width of 2 lies outside the path, so the inset of 1 keeps the stroke within
    // the square.
    const QRectF ring = square.adjusted(1, 1, -1, -1);
    QColor faint = timerColor();
    // Scales the alpha the colour already has, so the track stays fainter than the arc while
    // paused too.
    faint.setAlphaF(faint.alphaF() * 0.28f);
    painter.setPen(QPen(faint, 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(ring);
    painter.setPen(QPen(timerColor(), 2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock: 90 * 16 is the
    // top, and the minus sign runs the arc clockwise. A quarter left spans -1440. The floor of
    // 0.01 keeps a small arc visible at the very end.
    painter.drawArc(ring, 90 * 16, -int(std::lround(std::max(progress(), 0.01) * 360 * 16)));
    SymbolStyle(side * 0.42).draw(painter, square, QStringLiteral("timer"), timerColor());
}

}  // namespace kelto
