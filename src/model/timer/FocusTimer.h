#pragma once

#include "core/RawEnum.h"

#include "model/alerts/NotchAlert.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>

namespace kelto {

class AlarmSound;
class Clock;
class ClockTimer;
class Defaults;
class HapticFeedback;
class SleepWatch;

// The program's one countdown: a focus or rest period of 1 to 720 minutes.
// It survives a restart through four settings (end, length, seconds left
// while paused, phase). When a countdown runs out it plays the alarm sound
// (unless "notchTimerSound" is false), gives haptic feedback (while
// "notchHaptics" is on), raises `justFinished` for 6 s and posts the alert
// "Timer abgelaufen". A paused countdown counts as running. Main thread only.
//
// The store waits on one timer of the clock: while counting down, to the
// end; after a run-out, to the end of the 6-s just-finished time. Both are
// measured on the boot clock, which runs on while the machine sleeps; the
// timer itself stands still then, so it is started anew when the machine
// wakes (the sleep watch is followed only while the store waits). The store
// publishes no per-second tick: a view that shows the seconds reads
// remaining() on a timer of its own.
class FocusTimer : public QObject {
    Q_OBJECT

public:
    enum class Phase { Focus, Rest };
    Q_ENUM(Phase)

    // Hands an alert to the alert queue.
    using AlertPoster = std::function<void(const NotchAlert&)>;

    // Restores the countdown kept in `defaults` and, when it is counting
    // down, waits for its end. A countdown that ran out while nobody watched
    // is dropped without alarm. `defaults`, `clock`, `haptics`, `alarmSound`
    // and `sleepWatch` must outlive the store.
    FocusTimer(Defaults& defaults, const Clock& clock, HapticFeedback& haptics, AlarmSound& alarmSound,
               SleepWatch& sleepWatch, AlertPoster postAlert, QObject* parent = nullptr);
    ~FocusTimer() override;

    // Absent while stopped; while paused it keeps a stale value.
    std::optional<QDateTime> end() const { return m_end; }
    // Seconds of the current or last countdown.
    double length() const { return m_length; }
    // Seconds left, frozen while paused; absent otherwise.
    std::optional<double> paused() const { return m_paused; }
    bool finished() const { return m_finished; }
    Phase phase() const { return m_phase; }
    bool justFinished() const { return m_justFinished; }
    bool running() const { return m_end.has_value(); }

    // Seconds left at `time`, never below 0; 0 while stopped.
    double remaining(const QDateTime& time) const;
    // The share of the length left at `time`, 0 … 1; 0 for a length that
    // is not above 0.
    double remainingShare(const QDateTime& time) const;

    // Starts a countdown of `minutes` (kept within 1…720, fractions kept).
    // Ignored unless `minutes` is a finite number above 0.
    void start(double minutes, Phase phase);
    void stop();
    void togglePause();
    // Starts the running or paused countdown over with a new length; a paused
    // one stays paused with the whole new length left. Ignored while stopped
    // and for minutes outside 1…720.
    void setRemaining(int minutes);

    // Clock text of a number of seconds, rounded up: "25:00", "1:01:01".
    static QString format(double seconds);

Q_SIGNALS:
    void endChanged();
    void lengthChanged();
    void pausedChanged();
    void finishedChanged();
    void phaseChanged();
    void justFinishedChanged();

private:
    // What the one timer waits for.
    enum class Wait { Nothing, End, JustFinishedOver };

    void restore();
    void save();
    void scheduleAlarm();
    void waitFor(Wait wait, double seconds);
    void stopWaiting();
    void timerFired();
    void wokeFromSleep();
    void runOut();
    void playSound();
    void postRunOutAlert(double length, Phase phase);
    double nowSeconds() const;

    void setEnd(std::optional<QDateTime> end);
    void setLength(double length);
    void setPaused(std::optional<double> paused);
    void setFinished(bool finished);
    void setPhase(Phase phase);
    void setJustFinished(bool justFinished);

    Defaults& m_defaults;
    const Clock& m_clock;
    HapticFeedback& m_haptics;
    AlarmSound& m_alarmSound;
    SleepWatch& m_sleepWatch;
    AlertPoster m_postAlert;

    std::optional<QDateTime> m_end;
    double m_length = 0;
    std::optional<double> m_paused;
    bool m_finished = false;
    Phase m_phase = Phase::Focus;
    bool m_justFinished = false;

    std::unique_ptr<ClockTimer> m_timer;
    Wait m_wait = Wait::Nothing;
    double m_dueBootSeconds = 0;  // when the wait ends, on the clock's boot time
    bool m_watchingSleep = false;
    quint64 m_saves = 0;  // how often the state was saved, to see a change made meanwhile
};

// Each phase with its raw text and display name.
template <>
struct RawCases<FocusTimer::Phase> {
    static constexpr RawCase<FocusTimer::Phase> table[] = {
        {FocusTimer::Phase::Focus, "focus", QT_TRID_NOOP("Fokus")},
        {FocusTimer::Phase::Rest, "rest", QT_TRID_NOOP("Pause")},
    };
};

}  // namespace kelto
