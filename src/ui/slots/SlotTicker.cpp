/*
 * Calls a refresh function at a set pace while a widget is shown. An event filter on the widget
 * starts the timer on show and stops it on hide, and each timeout runs the tick and then schedules
 * the next one.
 */
#include "ui/slots/SlotTicker.h"

#include "core/Clock.h"
#include "core/ClockTimer.h"

#include <QEvent>
#include <QWidget>

namespace kelto {

SlotTicker::SlotTicker(QWidget& view, const Clock& clock, Pace pace, double seconds, std::function<void()> tick)
    : m_clock(clock), m_pace(pace), m_seconds(seconds), m_tick(std::move(tick)), m_view(view),
      m_timer(clock.makeTimer()) {
    connect(m_timer.get(), &ClockTimer::timeout, this, [this] {
        m_tick();
        schedule();
    });
    view.installEventFilter(this);
    // A view that is already visible sends no Show event to start the timer.
    if (view.isVisible())
        schedule();
}

bool SlotTicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_view && event->type() == QEvent::Show) {
        // What it shows may have changed while it was away.
        m_tick();
        schedule();
    } else if (watched == &m_view && event->type() == QEvent::Hide) {
        m_timer->stop();
    }
    return QObject::eventFilter(watched, event);
}

SlotTicker::~SlotTicker() = default;

void SlotTicker::schedule() {
    if (m_pace == Pace::Every) {
        m_timer->start(m_seconds);
        return;
    }
    const QDateTime now = m_clock.now();
    const double intoMinute = now.time().second() + now.time().msec() / 1000.0;
    // Worked out afresh for each minute, so delays do not add up: at 42.5 seconds past, the wait
    // is 17.5.
    m_timer->start(60 - intoMinute);
}

}  // namespace kelto
