#include "model/timer/FocusTimer.h"

#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/TimerSettings.h"
#include "model/shell/HapticFeedback.h"
#include "platform/AlarmSound.h"
#include "platform/SleepWatch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelto {

namespace {

constexpr double shortestMinutes = 1;
constexpr double longestMinutes = 720;
constexpr double justFinishedSeconds = 6;
constexpr double runOutAlertSeconds = 6;

// A timer that fires this little before its time on the boot clock counts
// as on time (the clocks' readings differ in their last digits; the event
// loop's timers round to milliseconds).
constexpr double onTimeSeconds = 0.001;

// Beyond this a number of seconds is no time the store could have set; it
// also keeps every millisecond count well inside qint64.
constexpr double farthestSeconds = 1e12;

// `seconds` after `time`, or none when that is no representable time.
std::optional<QDateTime> secondsAfter(const QDateTime& time, double seconds) {
    if (!std::isfinite(seconds) || std::abs(seconds) > farthestSeconds)
        return std::nullopt;
    return time.addMSecs(std::llround(seconds * 1000));
}

double secondsBetween(const QDateTime& from, const QDateTime& to) {
    return double(to.toMSecsSinceEpoch() - from.toMSecsSinceEpoch()) / 1000;
}

// The whole minutes of a length in seconds, halves away from zero.
qint64 wholeMinutes(double seconds) {
    return std::llround(std::clamp(seconds / 60, -farthestSeconds, farthestSeconds));
}

}  // namespace

FocusTimer::FocusTimer(Defaults& defaults, const Clock& clock, HapticFeedback& haptics, AlarmSound& alarmSound,
                       SleepWatch& sleepWatch, AlertPoster postAlert, QObject* parent)
    : QObject(parent),
      m_defaults(defaults),
      m_clock(clock),
      m_haptics(haptics),
      m_alarmSound(alarmSound),
      m_sleepWatch(sleepWatch),
      m_postAlert(std::move(postAlert)),
      m_timer(clock.makeTimer()) {
    // An alarm keeps to its second; the one timer fires once per wait.
    m_timer->setPrecise(true);
    connect(m_timer.get(), &ClockTimer::timeout, this, &FocusTimer::timerFired);
    connect(&m_sleepWatch, &SleepWatch::woke, this, &FocusTimer::wokeFromSleep);
    restore();
    // Nothing is written back; a countdown counting down waits for its end.
    scheduleAlarm();
}

FocusTimer::~FocusTimer() {
    stopWaiting();
}

void FocusTimer::restore() {
    m_phase = fromRaw<Phase>(TimerSettings::phase.value(m_defaults)).value_or(Phase::Focus);
    m_length = TimerSettings::length.value(m_defaults);

    const QDateTime now = m_clock.now();
    const double storedEnd = TimerSettings::end.value(m_defaults);
    const double storedPaused = TimerSettings::paused.value(m_defaults);
    if (storedEnd > nowSeconds()) {
        m_end = secondsAfter(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC), storedEnd);
    } else if (storedPaused > 0) {
        m_end = secondsAfter(now, storedPaused);
        if (m_end)
            m_paused = storedPaused;
    }
}

double FocusTimer::remaining(const QDateTime& time) const {
    if (m_paused)
        return *m_paused;
    if (m_end)
        return std::max(0.0, secondsBetween(time, *m_end));
    return 0;
}

double FocusTimer::remainingShare(const QDateTime& time) const {
    if (m_length <= 0)
        return 0;
    return std::clamp(remaining(time) / m_length, 0.0, 1.0);
}

void FocusTimer::start(double minutes, Phase phase) {
    if (!std::isfinite(minutes) || minutes <= 0)
        return;
    setLength(60 * std::clamp(minutes, shortestMinutes, longestMinutes));
    setPhase(phase);
    setPaused(std::nullopt);
    setFinished(false);
    setEnd(secondsAfter(m_clock.now(), m_length));
    save();
}

void FocusTimer::stop() {
    setEnd(std::nullopt);
    setPaused(std::nullopt);
    setFinished(false);
    save();
}

void FocusTimer::togglePause() {
    if (m_paused) {
        const double left = *m_paused;
        setPaused(std::nullopt);
        setEnd(secondsAfter(m_clock.now(), left));
    } else if (m_end) {
        // The end keeps its old value; only the seconds left count while paused.
        setPaused(remaining(m_clock.now()));
    }
    save();
}

void FocusTimer::setRemaining(int minutes) {
    if (minutes < shortestMinutes || minutes > longestMinutes || !running())
        return;
    const bool wasPaused = m_paused.has_value();
    setLength(minutes * 60.0);
    setEnd(secondsAfter(m_clock.now(), m_length));
    if (wasPaused)
        setPaused(m_length);
    setFinished(false);
    save();
}

void FocusTimer::save() {
    ++m_saves;
    TimerSettings::length.set(m_defaults, m_length);
    TimerSettings::phase.set(m_defaults, toRaw(m_phase));
    const bool countingDown = m_end && !m_paused;
    TimerSettings::end.set(m_defaults, countingDown ? double(m_end->toMSecsSinceEpoch()) / 1000 : 0.0);
    TimerSettings::paused.set(m_defaults, m_paused.value_or(0.0));
    // Every change starts the alarm anew, which also ends the just-finished
    // time of the last countdown at once.
    setJustFinished(false);
    scheduleAlarm();
}

void FocusTimer::scheduleAlarm() {
    if (m_end && !m_paused)
        waitFor(Wait::End, std::max(0.0, secondsBetween(m_clock.now(), *m_end)));
    else
        stopWaiting();
}

void FocusTimer::waitFor(Wait wait, double seconds) {
    m_wait = wait;
    m_dueBootSeconds = m_clock.bootSeconds() + seconds;
    m_timer->start(seconds);
    if (!m_watchingSleep) {
        m_watchingSleep = true;
        m_sleepWatch.startWatching();
    }
}

void FocusTimer::stopWaiting() {
    m_wait = Wait::Nothing;
    m_timer->stop();
    if (m_watchingSleep) {
        m_watchingSleep = false;
        m_sleepWatch.stopWatching();
    }
}

void FocusTimer::wokeFromSleep() {
    // The timer stood still while the machine slept; the boot clock did not.
    if (m_wait != Wait::Nothing)
        m_timer->start(std::max(0.0, m_dueBootSeconds - m_clock.bootSeconds()));
}

void FocusTimer::timerFired() {
    const double left = m_dueBootSeconds - m_clock.bootSeconds();
    if (left > onTimeSeconds) {
        m_timer->start(left);
        return;
    }
    const Wait wait = std::exchange(m_wait, Wait::Nothing);
    if (wait == Wait::End) {
        runOut();
    } else if (wait == Wait::JustFinishedOver) {
        stopWaiting();
        setJustFinished(false);
    }
}

void FocusTimer::runOut() {
    // A listener told of a change below may start, stop or change the timer
    // at once. Its change then stands; of the run-out only the sound, the
    // feedback and the alert still come.
    const quint64 saves = m_saves;
    const auto unchanged = [this, saves] { return m_saves == saves; };
    const double length = m_length;
    const Phase phase = m_phase;
    setEnd(std::nullopt);
    if (unchanged())
        setFinished(true);
    // Only the end is cleared: length, phase and the paused value stay as
    // they were, and a finished focus period starts no rest period.
    if (unchanged())
        TimerSettings::end.set(m_defaults, 0.0);
    playSound();
    m_haptics.give();
    // There is no new alarm: the one timer now waits for the end of the
    // just-finished time, which any operation that saves cuts short.
    if (unchanged()) {
        waitFor(Wait::JustFinishedOver, justFinishedSeconds);
        setJustFinished(true);
    }
    postRunOutAlert(length, phase);
}

void FocusTimer::playSound() {
    // Only an explicit "off" silences the alarm; an absent or odd value plays.
    if (!TimerSettings::sound.value(m_defaults).value_or(true))
        return;
    // A theme without the alarm's sounds plays nothing; the rest goes on.
    m_alarmSound.play(L("Timer abgelaufen"));
}

void FocusTimer::postRunOutAlert(double length, Phase phase) {
    if (!m_postAlert)
        return;
    m_postAlert(NotchAlert{
        .symbol = QStringLiteral("timer"),
        .title = L("Timer abgelaufen"),
        .subtitle = L("%lld min · %@", wholeMinutes(length), label(phase)),
        .tint = NotchAlert::Tint::Orange,
        .duration = runOutAlertSeconds,
    });
}

double FocusTimer::nowSeconds() const {
    return double(m_clock.now().toMSecsSinceEpoch()) / 1000;
}

QString FocusTimer::format(double seconds) {
    const double roundedUp = std::isfinite(seconds) ? std::ceil(seconds) : 0;
    const qint64 s = qint64(std::clamp(roundedUp, 0.0, farthestSeconds));
    if (s < 3600)
        return QString::asprintf("%lld:%02lld", s / 60, s % 60);
    return QString::asprintf("%lld:%02lld:%02lld", s / 3600, (s / 60) % 60, s % 60);
}

void FocusTimer::setEnd(std::optional<QDateTime> end) {
    if (m_end == end)
        return;
    m_end = std::move(end);
    Q_EMIT endChanged();
}

void FocusTimer::setLength(double length) {
    if (m_length == length)
        return;
    m_length = length;
    Q_EMIT lengthChanged();
}

void FocusTimer::setPaused(std::optional<double> paused) {
    if (m_paused == paused)
        return;
    m_paused = paused;
    Q_EMIT pausedChanged();
}

void FocusTimer::setFinished(bool finished) {
    if (m_finished == finished)
        return;
    m_finished = finished;
    Q_EMIT finishedChanged();
}

void FocusTimer::setPhase(Phase phase) {
    if (m_phase == phase)
        return;
    m_phase = phase;
    Q_EMIT phaseChanged();
}

void FocusTimer::setJustFinished(bool justFinished) {
    if (m_justFinished == justFinished)
        return;
    m_justFinished = justFinished;
    Q_EMIT justFinishedChanged();
}

}  // namespace kelto
