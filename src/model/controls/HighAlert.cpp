/*
 * Keeps the machine awake through an idle hold, either without end or for a chosen time. turnOn()
 * asks for the hold and took() stores it when it is granted, sets the end and arms the timer;
 * turnOff() undoes all of this and also runs when the time is up. The end shown to the user comes
 * from now(), while the switch-off is measured with bootSeconds() and worked out again after each
 * wake.
 */
#include "model/controls/HighAlert.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "platform/SleepWatch.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {
// A timer that fires this close to its time has come due.
constexpr double highAlertOnTimeSeconds = 0.001;

double secondsUntil(const QDateTime& from, const QDateTime& to) {
    return double(from.msecsTo(to)) / 1000.0;
}
}  // namespace

HighAlert::HighAlert(IdleInhibitor& inhibitor, const Clock& clock, SleepWatch& sleepWatch, QObject* parent)
    : QObject(parent), m_inhibitor(inhibitor), m_clock(clock), m_sleepWatch(sleepWatch), m_expiry(clock.makeTimer()) {
    m_expiry->setPrecise(true);
    connect(m_expiry.get(), &ClockTimer::timeout, this, &HighAlert::expiryFired);
    connect(&m_sleepWatch, &SleepWatch::woke, this, &HighAlert::wokeFromSleep);
    connect(&m_inhibitor, &IdleInhibitor::availabilityChanged, this, &HighAlert::changed);
}

HighAlert::~HighAlert() {
    // The hold ends with the process; a store that goes before it lets it go.
    disarmExpiry();
    if (m_hold != 0)
        m_inhibitor.release(m_hold);
}

void HighAlert::turnOn(std::optional<double> seconds) {
    // Only the newest request may take its hold. A second turnOn() or a turnOff() raises the
    // number, so a hold granted late is released at once instead of staying on unowned.
    const quint64 request = ++m_request;
    QPointer<HighAlert> self(this);
    QPointer<IdleInhibitor> inhibitor(&m_inhibitor);
    m_inhibitor.hold(L("kelto: Wach bleiben"),
                     [self, inhibitor, request, seconds](std::optional<IdleInhibitor::Hold> hold) {
                         if (!hold)
                             return;
                         if (self && self->m_request == request)
                             self->took(*hold, seconds);
                         else if (inhibitor)
                             inhibitor->release(*hold);
                     });
}

void HighAlert::took(IdleInhibitor::Hold hold, std::optional<double> seconds) {
    // The old hold goes only now that the new one is granted, so changing the length leaves no gap
    // in between.
    if (m_hold != 0)
        m_inhibitor.release(m_hold);
    m_hold = hold;
    m_active = true;
    m_length = seconds.value_or(0);
    m_end = seconds ? std::optional(m_clock.now().addMSecs(qint64(std::llround(*seconds * 1000)))) : std::nullopt;
    disarmExpiry();
    if (seconds)
        armExpiry(*seconds);
    Q_EMIT changed();
}

void HighAlert::turnOff() {
    ++m_request;
    disarmExpiry();
    // The member is 0 before release() runs, so the same hold cannot be released twice.
    if (m_hold != 0)
        m_inhibitor.release(std::exchange(m_hold, 0));
    m_active = false;
    m_end.reset();
    Q_EMIT changed();
}

// The share of the time still left: 225 s before the end of 900 s gives 0.25. Without an end it
// stays 1.
double HighAlert::fraction(const QDateTime& at) const {
    if (!m_end || m_length <= 0)
        return 1;
    return std::clamp(secondsUntil(at, *m_end) / m_length, 0.0, 1.0);
}

std::optional<QString> HighAlert::remaining(const QDateTime& at) const {
    if (!m_end)
        return std::nullopt;
    // Rounded up, so 90 s reads as 2 min and 3570 s as "1:00 h"; at or past the end it still shows
    // 1 min.
    const qint64 minutes = qint64(std::ceil(secondsUntil(at, *m_end) / 60.0));
    if (minutes < 60)
        return L("%lld min", std::max<qint64>(minutes, 1));
    return QString::asprintf("%lld:%02lld h", minutes / 60, minutes % 60);
}

const QList<HighAlert::Duration>& HighAlert::durations() {
    static const QList<Duration> offered{
        {L("Unbegrenzt"), std::nullopt}, {L("15 Minuten"), 900},  {L("30 Minuten"), 1800},
        {L("1 Stunde"), 3600},           {L("2 Stunden"), 7200}, {L("4 Stunden"), 14400},
    };
    return offered;
}

void HighAlert::armExpiry(double seconds) {
    m_dueBootSeconds = m_clock.bootSeconds() + seconds;
    m_expiry->start(seconds);
    if (!m_watchingSleep) {
        m_watchingSleep = true;
        m_sleepWatch.startWatching();
    }
}

void HighAlert::disarmExpiry() {
    m_expiry->stop();
    // The flag pairs each startWatching() with one stopWatching(), however often the timer is
    // disarmed.
    if (m_watchingSleep) {
        m_watchingSleep = false;
        m_sleepWatch.stopWatching();
    }
}

void HighAlert::wokeFromSleep() {
    // The timer stood still while the machine slept; the time chosen did not.
    if (m_expiry->isActive())
        m_expiry->start(std::max(0.0, m_dueBootSeconds - m_clock.bootSeconds()));
}

void HighAlert::expiryFired() {
    // A timer that fires early is started again for the rest: with 0.5 s left it waits on, with
    // 0.0005 s left it switches off.
    const double left = m_dueBootSeconds - m_clock.bootSeconds();
    if (left > highAlertOnTimeSeconds)
        m_expiry->start(left);
    else
        turnOff();
}

}  // namespace kelto
