#pragma once

#include "core/RawEnum.h"

#include "model/alerts/NotchAlert.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QTimer>

#include <functional>
#include <optional>

namespace kelto {

class Clock;
class Defaults;
class HapticFeedback;

// The program's one countdown: a focus or rest period of 1 to 720 minutes.
// It survives a restart through four settings (end, length, seconds left
// while paused, phase). When a countdown runs out it plays the alarm sound
// (unless "notchTimerSound" is false), gives haptic feedback (while
// "notchHaptics" is on), raises `justFinished` for 6 s and posts the alert
// "Timer abgelaufen". A paused countdown counts as running. Main thread only.
class FocusTimer : public QObject {
    Q_OBJECT

public:
    enum class Phase { Focus, Rest };
    Q_ENUM(Phase)

    // Hands an alert to the alert queue.
    using AlertPoster = std::function<void(const NotchAlert&)>;

    // Restores the countdown kept in `defaults`. A countdown that ran out while
    // nobody watched is dropped without alarm. `defaults`, `clock` and
    // `haptics` must outlive the store.
    FocusTimer(Defaults& defaults, const Clock& clock, HapticFeedback& haptics, AlertPoster postAlert,
               QObject* parent = nullptr);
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

    // Starts a countdown of `minutes` (kept within 1…720, fractions kept).
    // Ignored unless `minutes` is a finite number above 0.
    void start(double minutes, Phase phase);
    void stop();
    void togglePause();
    // Starts the running or paused countdown over with a new length; a paused
    // one stays paused with the whole new length left. Ignored while stopped
    // and for minutes outside 1…720.
    void setRemaining(int minutes);

    // Plays the alarm sound; none is set until a sound service is connected.
    void setAlarmSound(std::function<void()> play) { m_playAlarmSound = std::move(play); }

    // Runs out a countdown whose end has come and ends the 6-s just-finished
    // time when it is over, then arms the wake-up for what is due next. The
    // wake-up timer calls it; tests call it after moving a manual clock.
    void checkNow();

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
    void restore();
    void save();
    void runOut();
    void playSound();
    void postRunOutAlert();
    void armWakeUp();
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
    AlertPoster m_postAlert;
    std::function<void()> m_playAlarmSound;

    std::optional<QDateTime> m_end;
    double m_length = 0;
    std::optional<double> m_paused;
    bool m_finished = false;
    Phase m_phase = Phase::Focus;
    bool m_justFinished = false;
    double m_justFinishedUntil = 0;  // on the clock's boot time
    QTimer m_wakeUp;
};

// "focus" or "rest".
QString toRaw(FocusTimer::Phase phase);
// The phase whose raw text equals `raw` exactly; none otherwise.
template <>
std::optional<FocusTimer::Phase> fromRaw<FocusTimer::Phase>(QStringView raw);
// The phase's display name: "Fokus" or "Pause".
QString label(FocusTimer::Phase phase);

}  // namespace kelto
