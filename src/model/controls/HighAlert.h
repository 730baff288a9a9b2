#pragma once

#include "core/ClockTimer.h"
#include "platform/IdleInhibitor.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace kelto {

class Clock;
class SleepWatch;

// Keep-awake: holds the display (and with it the computer) awake against
// user idleness, without limit or for a chosen time, through one idle hold
// of the platform while it is on. The state lives in memory only; after a
// relaunch keep-awake is off. Main thread only.
class HighAlert : public QObject {
    Q_OBJECT

public:
    // A choice offered to the user: its label and its length (none: no limit).
    struct Duration {
        QString label;
        std::optional<double> seconds;
    };

    HighAlert(IdleInhibitor& inhibitor, const Clock& clock, SleepWatch& sleepWatch, QObject* parent = nullptr);
    ~HighAlert() override;

    bool isActive() const { return m_active; }
    // Whether the session offers a way to keep awake at all; without one
    // keep-awake cannot be switched on.
    bool isAvailable() const { return m_inhibitor.isAvailable(); }
    // When a timed keep-awake ends; none while off and while on without limit.
    std::optional<QDateTime> end() const { return m_end; }
    // The chosen length of the current timed keep-awake in seconds; 0 for
    // no limit. Kept after switching off.
    double length() const { return m_length; }

    // Switches on for `seconds`, or without limit; re-arms while on. The new
    // hold is taken before the old one goes. When no hold can be had,
    // nothing changes.
    void turnOn(std::optional<double> seconds);
    // Switches off; harmless while off.
    void turnOff();

    // The share of the chosen time still left at `at`, 0 to 1; 1 without an
    // end.
    double fraction(const QDateTime& at) const;
    // The time left at `at` as a short text; none without an end.
    std::optional<QString> remaining(const QDateTime& at) const;

    // The offered lengths, labels localised when first asked for.
    static const QList<Duration>& durations();

Q_SIGNALS:
    // After every switch on, re-arm and switch off (also one that changed
    // nothing), and when the session gains or loses its way to keep awake.
    void changed();

private:
    void took(IdleInhibitor::Hold hold, std::optional<double> seconds);
    void armExpiry(double seconds);
    void disarmExpiry();
    void expiryFired();
    void wokeFromSleep();

    IdleInhibitor& m_inhibitor;
    const Clock& m_clock;
    SleepWatch& m_sleepWatch;
    std::unique_ptr<ClockTimer> m_expiry;
    bool m_active = false;
    std::optional<QDateTime> m_end;
    double m_length = 0;
    IdleInhibitor::Hold m_hold = 0;
    // Raised by every request and every switch off: a hold that arrives for
    // an older request is let go at once.
    quint64 m_request = 0;
    // When the expiry is due on the boot clock, which runs on through sleep.
    double m_dueBootSeconds = 0;
    bool m_watchingSleep = false;
};

}  // namespace kelto
