#pragma once

#include "model/pages/NotchPage.h"
#include "model/sessions/ChatCardPresenter.h"
#include "model/settings/SettingsPage.h"
#include "model/tasks/AgentTask.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace kelto {

struct ArchiveMemos;
class Clock;
class ClockTimer;
class Defaults;
class SessionFileIndex;
class SessionMirror;
class SystemNotifications;
class WorkPool;

// Watches the coding agents' sessions while the program runs. Every 20 s it
// lists the newest sessions of both agents, reads the latest turn of each
// changed session off the main thread, publishes the tasks of the last
// 24 hours that belong to the agents' current accounts, and posts one
// notification per turn it sees finished, failed or cancelled. A click on
// such a notification opens the session in the session mirror.
//
// Everything here runs on the main thread except the listing and reading.
class AgentTaskTracker : public QObject {
    Q_OBJECT

public:
    // Lists at most `limit` sessions of an agent, newest first. Called off
    // the main thread.
    using Lister = std::function<QList<ArchiveSession>(ArchiveAgent agent, int limit)>;
    // One session of a pass and its task (none when it has none, or when its
    // file has not changed since it was last read).
    using Result = std::pair<ArchiveSession, std::optional<AgentTask>>;
    // Agent raw value → the fingerprint of its current account.
    using Fingerprints = QHash<QString, QString>;

    // What showing a session in the notch needs of the rest of the program.
    using Presenter = ChatCardPresenter;

    struct Dependencies {
        const Clock* clock = nullptr;
        // Where the agents' current account fingerprints are read (none: the
        // tracker's own settings).
        const Defaults* accountDefaults = nullptr;
        Lister lister;  // required
        SystemNotifications* notifications = nullptr;  // none: nothing is posted
        SessionMirror* mirror = nullptr;
        std::function<void(const QString&)> note;       // the developer log
    };

    static constexpr int passIntervalMs = 20'000;
    static constexpr int listLimit = 20;
    static constexpr int lookupLimit = 60;
    static constexpr qint64 publishedSeconds = 86'400;

    // Sessions are read on `pool`.
    AgentTaskTracker(Defaults& defaults, Dependencies dependencies, WorkPool& pool, QObject* parent = nullptr);
    ~AgentTaskTracker() override;
    // Lists both archives' newest sessions through `files`, remembering
    // what was read in `memos`; both must outlive the tracker.
    static Lister archiveLister(const SessionFileIndex& files, ArchiveMemos& memos);

    void setPresenter(Presenter presenter) { m_presenter = std::move(presenter); }

    // Reads the permission, runs a pass and then one every 20 s; listens for
    // clicks on the notifications. Later calls do nothing.
    void start();
    bool started() const { return m_started; }
    // One pass. While an earlier pass still reads, the call is skipped: two
    // passes on the same sessions would announce the same turn twice.
    void refresh();
    bool passRunning() const { return m_passRunning; }
    // Takes in the results of a pass; `scopes` are the fingerprints read
    // when the pass began.
    void apply(const QList<Result>& results, const Fingerprints& scopes);

    // The published tasks: newest session change first.
    const QList<AgentTask>& tasks() const { return m_tasks; }
    // Whether the desktop lets the program post; none until it answered.
    std::optional<bool> notificationsAllowed() const { return m_notificationsAllowed; }
    void refreshPermission();
    void requestPermission();
    // The setting "agentTasksNotify": true unless it is the bool false.
    bool notifies() const;
    bool firstLook() const { return m_firstLook; }

    // Whether a task recorded under `account` belongs to an agent whose
    // current account is `current`: no account (or "?") belongs only while
    // the agent has none; any other only to the same fingerprint.
    static bool belongs(const std::optional<QString>& account, const std::optional<QString>& current);

    // Opens a session in the session mirror inside the pinned card, when it
    // is published or belongs to the agent's current account.
    void open(ArchiveAgent agent, const QString& sessionId);
    // A click on a notification: opens the session its user info names.
    void activate(const QHash<QString, QString>& userInfo);

    // The fingerprints of the agents' current accounts.
    Fingerprints currentFingerprints() const;

Q_SIGNALS:
    void tasksChanged();
    void notificationsAllowedChanged();

private:
    static QList<Result> readPass(const Lister& lister, const QHash<QString, QDateTime>& checked,
                                  const QDateTime& now);
    void announce(const AgentTask& task);
    void publish(const Fingerprints& scopes);
    void noteCounts();
    void show(const ArchiveSession& session);
    void setNotificationsAllowed(std::optional<bool> allowed);
    std::optional<QString> currentFingerprint(ArchiveAgent agent) const;

    Defaults& m_defaults;
    Dependencies m_deps;
    WorkPool& m_pool;
    Presenter m_presenter;
    QList<AgentTask> m_tasks;
    std::optional<bool> m_notificationsAllowed;
    // The passes every 20 s, on the clock of the dependencies.
    std::unique_ptr<ClockTimer> m_passes;
    bool m_started = false;
    QHash<QString, QDateTime> m_checked;  // no entry while the turn was running
    QHash<QString, AgentTask> m_known;
    bool m_firstLook = false;
    bool m_passRunning = false;
};

}  // namespace kelto
