/*
 * Keeps work in a map by ticket, each with a deadline on the clock's monotonic time, and one timer
 * armed for the earliest of them. schedule() and cancel() rearm that timer; its timeout calls
 * runDue(), which runs what is due and arms it again for the rest.
 */
#include "model/alerts/AlertScheduler.h"

#include "core/Clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelto {

namespace {
// A long wait is slept in pieces: the machine's timers take whole
// milliseconds in an int.
constexpr double longestWakeUpSeconds = 3600.0;
}  // namespace

AlertScheduler::AlertScheduler(const Clock& clock, QObject* parent)
    : QObject(parent), m_clock(clock), m_wakeUp(clock.makeTimer()) {
    m_wakeUp->setPrecise(true);
    connect(m_wakeUp.get(), &ClockTimer::timeout, this, &AlertScheduler::runDue);
}

AlertScheduler::~AlertScheduler() = default;

AlertScheduler::Ticket AlertScheduler::schedule(double seconds, QObject* context, std::function<void()> work) {
    const double delay = std::isnan(seconds) ? 0.0 : std::max(0.0, seconds);
    const Ticket ticket = m_nextTicket++;
    m_entries.emplace(ticket, Entry{m_clock.monotonicSeconds() + delay, context, std::move(work)});
    armWakeUp();
    return ticket;
}

void AlertScheduler::cancel(Ticket ticket) {
    m_entries.erase(ticket);
    armWakeUp();
}

std::map<AlertScheduler::Ticket, AlertScheduler::Entry>::iterator AlertScheduler::earliestDue() {
    const double now = m_clock.monotonicSeconds();
    auto earliest = m_entries.end();
    // Tickets grow with each call, so the first of equal deadlines is the
    // one scheduled first.
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->second.deadline <= now && (earliest == m_entries.end() || it->second.deadline < earliest->second.deadline))
            earliest = it;
    }
    return earliest;
}

void AlertScheduler::runDue() {
    // The map is searched afresh each round because work may schedule or cancel entries, which
    // could invalidate a kept iterator.
    for (auto due = earliestDue(); due != m_entries.end(); due = earliestDue()) {
        // Moved out and erased before running, so the ticket is no longer pending while its work
        // runs.
        Entry entry = std::move(due->second);
        m_entries.erase(due);
        if (entry.context)
            entry.work();
    }
    armWakeUp();
}

void AlertScheduler::armWakeUp() {
    double earliest = std::numeric_limits<double>::infinity();
    for (const auto& [ticket, entry] : m_entries)
        earliest = std::min(earliest, entry.deadline);
    // Either nothing is pending or only infinite delays are.
    if (std::isinf(earliest)) {
        m_wakeUp->stop();
        return;
    }
    // A wait of 8000 s is slept as 3600, 3600 and 800: each early wake-up finds nothing due and
    // arms the timer again.
    const double wait = std::clamp(earliest - m_clock.monotonicSeconds(), 0.0, longestWakeUpSeconds);
    m_wakeUp->start(wait);
}

}  // namespace kelto
