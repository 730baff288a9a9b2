#include "model/timer/FocusTimer.h"

#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/Localization.h"
#include "core/settings/TimerSettings.h"
#include "model/shell/HapticFeedback.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelto {

namespace {


constexpr double shortestMinutes = 1;
constexpr double longestMinutes = 720;
constexpr double justFinishedSeconds = 6;
constexpr double runOutAlertSeconds = 6;

// Qt's timers stand still while the machine sleeps, so a countdown that ends
// during a suspend is looked at again at most this long after the wake-up.
constexpr int longestWakeUpMs = 1000;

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

FocusTimer::FocusTimer(Defaults& defaults, const Clock& clock, HapticFeedback& haptics, AlertPoster postAlert,
                       QObject* parent)
    : QObject(parent), m_defaults(defaults), m_clock(clock), m_haptics(haptics), m_postAlert(std::move(postAlert)) {
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    connect(&m_wakeUp, &QTimer::timeout, this, &FocusTimer::checkNow);
    restore();
    armWakeUp();
}

FocusTimer::~FocusTimer() = default;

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
    TimerSettings::length.set(m_defaults, m_length);
    TimerSettings::phase.set(m_defaults, toRaw(m_phase));
    const bool countingDown = m_end && !m_paused;
    TimerSettings::end.set(m_defaults, countingDown ? double(m_end->toMSecsSinceEpoch()) / 1000 : 0.0);
    TimerSettings::paused.set(m_defaults, m_paused.value_or(0.0));
    // Every change starts the alarm anew, which also ends the just-finished
    // time of the last countdown at once.
    setJustFinished(false);
    armWakeUp();
}

void FocusTimer::checkNow() {
    if (m_end && !m_paused && m_clock.now() >= *m_end)
        runOut();
    if (m_justFinished && m_clock.bootSeconds() >= m_justFinishedUntil)
        setJustFinished(false);
    armWakeUp();
}

void FocusTimer::runOut() {
    setEnd(std::nullopt);
    setFinished(true);
    // Only the end is cleared: length, phase and the paused value stay as
    // they were, and a finished focus period starts no rest period.
    TimerSettings::end.set(m_defaults, 0.0);
    playSound();
    m_haptics.give();
    m_justFinishedUntil = m_clock.bootSeconds() + justFinishedSeconds;
    setJustFinished(true);
    postRunOutAlert();
}

void FocusTimer::playSound() {
    // Only an explicit "off" silences the alarm; an absent or odd value plays.
    const QVariant sound = TimerSettings::sound.value(m_defaults);
    if (sound.typeId() == QMetaType::Bool && !sound.toBool())
        return;
    if (m_playAlarmSound)
        m_playAlarmSound();
}

void FocusTimer::postRunOutAlert() {
    if (!m_postAlert)
        return;
    m_postAlert(NotchAlert{
        .symbol = QStringLiteral("timer"),
        .title = L("Timer abgelaufen"),
        .subtitle = L("%lld min · %@", wholeMinutes(m_length), label(m_phase)),
        .tint = NotchAlert::Tint::Orange,
        .duration = runOutAlertSeconds,
    });
}

void FocusTimer::armWakeUp() {
    std::optional<double> dueMs;
    if (m_end && !m_paused)
        dueMs = secondsBetween(m_clock.now(), *m_end) * 1000;
    if (m_justFinished) {
        const double finishedMs = (m_justFinishedUntil - m_clock.bootSeconds()) * 1000;
        dueMs = dueMs ? std::min(*dueMs, finishedMs) : finishedMs;
    }
    if (!dueMs) {
        m_wakeUp.stop();
        return;
    }
    m_wakeUp.start(int(std::clamp(std::ceil(*dueMs), 0.0, double(longestWakeUpMs))));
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

QString toRaw(FocusTimer::Phase phase) {
    switch (phase) {
    case FocusTimer::Phase::Focus:
        return QStringLiteral("focus");
    case FocusTimer::Phase::Rest:
        return QStringLiteral("rest");
    }
    return {};
}

template <>
std::optional<FocusTimer::Phase> fromRaw<FocusTimer::Phase>(QStringView raw) {
    if (raw == u"focus")
        return FocusTimer::Phase::Focus;
    if (raw == u"rest")
        return FocusTimer::Phase::Rest;
    return std::nullopt;
}

QString label(FocusTimer::Phase phase) {
    switch (phase) {
    case FocusTimer::Phase::Focus:
        return L("Fokus");
    case FocusTimer::Phase::Rest:
        return L("Pause");
    }
    return {};
}

}  // namespace kelto
