/*
 * Paints a thin bar for the focus timer's remaining share, driven by two animated values, one for
 * the opacity and one for the fill. follow sets whether it shows and how long its track is, while
 * the ticker moves the fill to the current share every second. A change of either value repaints
 * the bar.
 */
#include "ui/slots/TimerBar.h"

#include "core/Clock.h"
#include "model/timer/FocusTimer.h"
#include "ui/kit/Ink.h"
#include "ui/slots/SlotTicker.h"

#include <QPainter>

namespace kelto {

namespace {
constexpr qreal timerBarHeight = 3;
}

TimerBar::TimerBar(FocusTimer& timer, const Clock& clock, Animator& animator, QWidget* parent)
    : QWidget(parent), m_timer(timer), m_clock(clock), m_shown(animator, 0), m_fill(animator, 0),
      m_ticker(SlotTicker::every(1, *this, clock, [this] { followTime(); })) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    for (MotionValue* value : {&m_shown, &m_fill})
        connect(value, &MotionValue::changed, this, qOverload<>(&QWidget::update));
    // Hides the widget after the fade has ended; hiding it at once in follow would cut the fade
    // short.
    connect(&m_shown, &MotionValue::settled, this, [this] { setVisible(m_shown.value() > 0); });
    connect(&timer, &FocusTimer::pausedChanged, this, qOverload<>(&QWidget::update));
    hide();
}

TimerBar::~TimerBar() = default;

qreal TimerBar::fraction() const { return m_timer.remainingShare(m_clock.now()); }

void TimerBar::follow(bool shown, qreal trackWidth) {
    m_track = std::max<qreal>(20, trackWidth);
    if (shown && !isVisible()) {
        // Set without animation and before show(), so the bar appears at the current share instead
        // of sweeping there from an old one.
        m_fill.setValue(fraction());
        show();
    }
    m_shown.animateTo(shown ? 1 : 0, Motion::easeOut(0.2));
    update();
}

// The linear run of 1 second matches the ticker's pace, so the steps join into one steady
// movement.
void TimerBar::followTime() { m_fill.animateTo(fraction(), Motion::linear(1)); }

void TimerBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(std::clamp(m_shown.value(), 0.0, 1.0));
    const QRectF track(width() / 2.0 - m_track / 2, 0, m_track, timerBarHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::black(0.55));
    painter.drawRoundedRect(track, timerBarHeight / 2, timerBarHeight / 2);
    // Never shorter than the bar is high, which leaves room for the rounded ends: on a track of
    // 100, a share of 0.5 gives 50, and 0.01 gives 3.
    const qreal fill = std::max<qreal>(timerBarHeight, m_fill.value() * m_track);
    painter.setBrush(m_timer.paused() ? Ink::primary(0.5) : Ink::orange());
    painter.drawRoundedRect(QRectF(track.topLeft(), QSizeF(fill, timerBarHeight)), timerBarHeight / 2,
                            timerBarHeight / 2);
}

}  // namespace kelto
