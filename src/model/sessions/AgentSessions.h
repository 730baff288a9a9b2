#pragma once

#include "core/ClockTimer.h"
#include "model/sessions/AgentProcessScanner.h"
#include "model/sessions/AgentSession.h"
#include "model/sessions/SessionActivity.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <memory>
#include <optional>

namespace kelto {

class ArchiveRoot;
class Clock;
class HapticFeedback;
class WorkPool;

// The periods of the session watch and how long a finished session is shown.
struct SessionWatchTiming {
    int closeMs = 3000;
    int looseMs = 10000;
    int finishedHoldMs = 8000;
};

// The live list of the user's running Claude Code and Codex sessions. While
// watched it rescans the processes every few seconds, off the main thread
// and never two scans at once, decides which sessions are busy, and when a
// busy spell of at least 20 s ends it announces that session as just
// finished for 8 s (with a haptic tick while "notchHaptics" is on).
//
// The watch runs only while something asks for it: closely (every 3 s) for
// a view that lists the sessions, loosely (every 10 s) for the indicators
// beside the notch; the last caller sets the period. Main thread only.
class AgentSessions : public QObject {
    Q_OBJECT

public:
    // `haptics`, `clock` and `claudeRoot` (where Claude Code keeps its
    // projects) must outlive the store; scans run on `pool`; an announcement
    // is held on the clock's steady time.
    // `initial` is listed newest first until the first scan.
    AgentSessions(HapticFeedback& haptics, const Clock& clock, WorkPool& pool, const ArchiveRoot& claudeRoot,
                  std::unique_ptr<AgentProcessScanner> scanner, QList<AgentSession> initial = {},
                  SessionWatchTiming timing = {}, QObject* parent = nullptr);
    ~AgentSessions() override;

    const QList<AgentSession>& sessions() const { return m_sessions; }
    const std::optional<AgentSession>& finished() const { return m_finished; }
    // How many sessions are busy.
    int working() const;
    SessionActivity& activity() { return m_activity; }

    // Starts or re-times the watch and scans at once unless a scan is running.
    void watch(bool closely);
    // Stops the timer; a scan already running still completes and publishes.
    void stop();
    // One scan, unless one is running.
    void reload();

    bool isWatching() const { return m_watchPeriodMs > 0; }
    // The period of the running watch; 0 while stopped.
    int watchPeriodMs() const { return m_watchPeriodMs; }
    bool isLoading() const { return m_loading; }

    // The main-thread half of a scan: the busy bookkeeping on the freshly
    // scanned list (newest first), any announcement, then the list.
    void applyScan(const QList<AgentSession>& scanned);

Q_SIGNALS:
    void sessionsChanged();
    void finishedChanged();

private:
    QList<AgentSession> settle(const QList<AgentSession>& scanned);
    void announce(const AgentSession& session);
    void setSessions(const QList<AgentSession>& sessions);
    void setFinished(const std::optional<AgentSession>& session);
    void updateActivity();

    HapticFeedback& m_haptics;
    const Clock& m_clock;
    WorkPool& m_pool;
    const ArchiveRoot& m_claudeRoot;
    const SessionWatchTiming m_timing;
    // Shared with a scan under way, which may outlive the store.
    std::shared_ptr<AgentProcessScanner> m_scanner;
    SessionActivity m_activity;
    QList<AgentSession> m_sessions;
    std::optional<AgentSession> m_finished;
    // The watch scans each period on the clock.
    std::unique_ptr<ClockTimer> m_watch;
    int m_watchPeriodMs = 0;
    std::unique_ptr<ClockTimer> m_finishedClear;
    bool m_loading = false;
    // Steady-clock seconds: the last active reading, and the start of the
    // current busy spell, per process id.
    QHash<qint32, double> m_lastBusy;
    QHash<qint32, double> m_busySince;
};

}  // namespace kelto
