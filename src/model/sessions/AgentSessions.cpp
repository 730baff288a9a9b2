/*
 * Keeps the session list current: a repeating timer calls reload, the scan runs on the pool, and
 * its result returns to applyScan. There settle turns raw readings into busy flags, using two maps
 * of times per process id, and announces a long busy spell that has ended. The list is stored and
 * signalled only when it differs from the last one. A second timer clears the finished session,
 * and the activity object is refreshed with each change of either.
 */
#include "model/sessions/AgentSessions.h"

#include "core/Clock.h"
#include "core/WorkPool.h"
#include "model/archives/ArchiveRoot.h"
#include "model/sessions/AgentSessionRules.h"
#include "model/shell/HapticFeedback.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace kelto {

namespace {

// A Claude Code session counts as active while its transcript changed this
// recently; any other session while it uses this much of one core.
constexpr double activeTranscriptAge = 12.0;
constexpr double activeCpuPercent = 8.0;
// A session stays busy this long after its last active reading.
constexpr double busyTail = 15.0;
// Only a busy spell at least this long is announced when it ends.
constexpr double announcedSpell = 20.0;

// A transcript age, where there is one, decides alone; processor use then counts for nothing.
bool isActive(const AgentSession& session) {
    if (session.logAge)
        return *session.logAge < activeTranscriptAge;
    return session.cpu >= activeCpuPercent;
}

// Drops the entries of ended processes. The system can reuse process ids, and a stale time would
// otherwise pass to a new process.
template <typename Value>
void keepOnly(QHash<qint32, Value>& map, const QSet<qint32>& ids) {
    map.removeIf([&ids](const auto& entry) { return !ids.contains(entry.key()); });
}

}  // namespace

AgentSessions::AgentSessions(HapticFeedback& haptics, const Clock& clock, WorkPool& pool, const ArchiveRoot& claudeRoot,
                             std::unique_ptr<AgentProcessScanner> scanner, QList<AgentSession> initial,
                             SessionWatchTiming timing, QObject* parent)
    : QObject(parent),
      m_haptics(haptics),
      m_clock(clock),
      m_pool(pool),
      m_claudeRoot(claudeRoot),
      m_timing(timing),
      m_scanner(std::move(scanner)),
      m_watch(clock.makeTimer()),
      m_finishedClear(clock.makeTimer()) {
    // The starting list is stored without sessionsChanged, since nothing can be connected yet, but
    // the activity counts must still match it.
    AgentSessionRules::sortNewestFirst(initial);
    m_sessions = initial;
    updateActivity();
    connect(m_watch.get(), &ClockTimer::timeout, this, [this] {
        // Re-armed before the scan, so the watch goes on even when reload returns early because a
        // scan is running.
        m_watch->start(m_watchPeriodMs / 1000.0);
        reload();
    });
    connect(m_finishedClear.get(), &ClockTimer::timeout, this, [this] { setFinished(std::nullopt); });
}

AgentSessions::~AgentSessions() = default;

int AgentSessions::working() const {
    return int(std::count_if(m_sessions.begin(), m_sessions.end(), [](const AgentSession& s) { return s.busy; }));
}

void AgentSessions::watch(bool closely) {
    m_watchPeriodMs = closely ? m_timing.closeMs : m_timing.looseMs;
    m_watch->start(m_watchPeriodMs / 1000.0);
    reload();
}

void AgentSessions::stop() {
    m_watchPeriodMs = 0;
    m_watch->stop();
}

void AgentSessions::reload() {
    // A request during a scan is dropped, not queued.
    if (m_loading)
        return;
    m_loading = true;
    // All inputs are gathered before the work is handed over, so the scan does not touch this
    // object from the pool's thread.
    AgentProcessScanner::Context context{m_clock.now(), m_clock.monotonicSeconds(), QDir::homePath(),
                                         m_claudeRoot.path()};
    m_pool.run(
        this, [scanner = m_scanner, context] { return scanner->scan(context); },
        [this](const QList<AgentSession>& scanned) {
            // The flag falls only after the list is published, so a slot that calls reload from
            // one of these signals starts no second scan.
            applyScan(scanned);
            m_loading = false;
        });
}

void AgentSessions::applyScan(const QList<AgentSession>& scanned) {
    const QList<AgentSession> settled = settle(scanned);
    // The comparison ignores processor use and transcript age, so the stored list may hold older
    // values of these than the last scan.
    if (settled != m_sessions)
        setSessions(settled);
}

QList<AgentSession> AgentSessions::settle(const QList<AgentSession>& scanned) {
    // Steady time, so setting the system clock neither stretches nor cuts a spell.
    const double now = m_clock.monotonicSeconds();
    QSet<qint32> ids;
    for (const AgentSession& session : scanned) {
        ids.insert(session.id);
        if (isActive(session))
            m_lastBusy.insert(session.id, now);
    }
    keepOnly(m_lastBusy, ids);

    QList<AgentSession> settled = scanned;
    for (AgentSession& session : settled) {
        const auto lastBusy = m_lastBusy.constFind(session.id);
        // With a last active reading at 100 s, the session is busy at 114 s and no longer at 115
        // s.
        session.busy = lastBusy != m_lastBusy.constEnd() && now - *lastBusy < busyTail;
        if (session.busy) {
            // Only the first busy scan sets the start; later ones must not move it, or no spell
            // would grow long enough.
            if (!m_busySince.contains(session.id))
                m_busySince.insert(session.id, now);
            continue;
        }
        // take() removes the start as it reads it, so a spell is announced at most once.
        const std::optional<double> since =
            m_busySince.contains(session.id) ? std::optional(m_busySince.take(session.id)) : std::nullopt;
        // The tail counts towards the length: active at 0, 3 and 6 s, the session is first idle at
        // 21 s, and 21 s is enough to be announced.
        if (since && now - *since >= announcedSpell)
            announce(session);
    }
    // A process that ended while busy leaves without an announcement.
    keepOnly(m_busySince, ids);
    AgentSessionRules::sortNewestFirst(settled);
    return settled;
}

void AgentSessions::announce(const AgentSession& session) {
    // This runs inside settle, before the new list is stored, so slots on finishedChanged still
    // find the previous sessions().
    setFinished(session);
    m_haptics.give();
    // A later announcement replaces this one and holds for the full time.
    m_finishedClear->start(m_timing.finishedHoldMs / 1000.0);
}

void AgentSessions::setSessions(const QList<AgentSession>& sessions) {
    m_sessions = sessions;
    updateActivity();
    Q_EMIT sessionsChanged();
}

void AgentSessions::setFinished(const std::optional<AgentSession>& session) {
    m_finished = session;
    updateActivity();
    Q_EMIT finishedChanged();
}

void AgentSessions::updateActivity() { m_activity.update(working(), m_finished.has_value()); }

}  // namespace kelto
