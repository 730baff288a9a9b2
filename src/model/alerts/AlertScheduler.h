#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>

namespace kelto {

class Clock;
class ClockTimer;

// Runs work on the main thread once a number of seconds has passed on a
// clock's monotonic time. The clock decides what is due; a single timer of
// the clock only wakes the scheduler when the earliest piece of work should
// be due, so a manual clock moves everything in virtual time and a late or
// early wake-up never runs work before its time.
class AlertScheduler : public QObject {
    Q_OBJECT

public:
    using Ticket = quint64;

    explicit AlertScheduler(const Clock& clock, QObject* parent = nullptr);
    ~AlertScheduler() override;

    // Runs `work` once, `seconds` from now, unless it is cancelled first or
    // `context` is destroyed first. A negative or NaN delay means "as soon as
    // possible"; an infinite one never comes.
    Ticket schedule(double seconds, QObject* context, std::function<void()> work);
    // Forgets the work of `ticket`; nothing happens when it already ran.
    void cancel(Ticket ticket);
    bool isPending(Ticket ticket) const { return m_entries.contains(ticket); }

    // Runs every piece of work that is due now, earliest first (in the order
    // of scheduling when two are due at the same moment), including work that
    // becomes due while this runs. The wake-up timer calls it.
    void runDue();

private:
    struct Entry {
        double deadline;
        QPointer<QObject> context;
        std::function<void()> work;
    };

    std::map<Ticket, Entry>::iterator earliestDue();
    void armWakeUp();

    const Clock& m_clock;
    std::map<Ticket, Entry> m_entries;
    Ticket m_nextTicket = 1;
    std::unique_ptr<ClockTimer> m_wakeUp;
};

}  // namespace kelto
