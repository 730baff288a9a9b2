/*
 * Runs passes that turn the agents' session files into a published task list and notifications.
 * refresh() copies what the reading needs, readPass() reads on the pool, and apply() takes the
 * results back on the main thread, where it settles each session's account, records the turn in
 * the ledger, announces it and then publishes. m_checked spares unchanged files, while m_known
 * holds the last task read for a session, so publish() can rebuild the list without reading again.
 * open() goes the other way, from a click back to a session.
 */
#include "model/tasks/AgentTaskTracker.h"

#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/DragLog.h"
#include "core/Localization.h"
#include "core/SessionFileIndex.h"
#include "core/WorkPool.h"
#include "core/settings/TaskSettings.h"
#include "model/archives/ArchiveMemos.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "model/archives/CodexArchive.h"
#include "model/providers/AccountScope.h"
#include "model/sessions/SessionMirror.h"
#include "model/tasks/AgentTaskReader.h"
#include "model/tasks/TaskNotificationLedger.h"
#include "model/tasks/TaskScopes.h"
#include "platform/SystemNotifications.h"

#include <QPointer>

#include <algorithm>
#include <map>

namespace kelto {

namespace {

QString agentName(ArchiveAgent agent) {
    return agent == ArchiveAgent::Claude ? QStringLiteral("Claude") : QStringLiteral("Codex");
}

QString notificationTitle(const AgentTask& task) {
    const QString name = agentName(task.session.agent);
    switch (task.state) {
    case AgentTask::State::Failed:
        return L("%@: Fehler", name);
    case AgentTask::State::Cancelled:
        return L("%@: abgebrochen", name);
    default:
        return L("%@ ist fertig", name);
    }
}

// The project's folder name: the last component of the working folder.
QString lastPathComponent(const QString& folder) {
    QString path = folder;
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    if (path == u"/")
        return path;
    return path.section(u'/', -1);
}

std::optional<QString> lookup(const AgentTaskTracker::Fingerprints& map, ArchiveAgent agent) {
    const auto found = map.constFind(toRaw(agent));
    if (found == map.constEnd())
        return std::nullopt;
    return *found;
}

}  // namespace

AgentTaskTracker::AgentTaskTracker(Defaults& defaults, Dependencies dependencies, WorkPool& pool, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_deps(std::move(dependencies)), m_pool(pool) {
    // An unset ledger means no turn was ever recorded. This has to be read before any pass,
    // because recording the first turn sets it.
    m_firstLook = !TaskSettings::notified.isSet(m_defaults);
    if (!m_deps.accountDefaults)
        m_deps.accountDefaults = &m_defaults;
    if (!m_deps.clock)
        m_deps.clock = &Clock::system();
    if (!m_deps.note)
        m_deps.note = &DragLog::note;
    // Not precise: the system may group the tick with other work.
    m_passes = m_deps.clock->makeTimer();
    connect(m_passes.get(), &ClockTimer::timeout, this, [this] {
        m_passes->start(passIntervalMs / 1000.0);
        refresh();
    });
}

// Defined here, where ClockTimer is complete: destroying the unique_ptr needs the full type, which
// the header only declares.
AgentTaskTracker::~AgentTaskTracker() = default;

AgentTaskTracker::Lister AgentTaskTracker::archiveLister(const SessionFileIndex& files, ArchiveMemos& memos) {
    return [&files, &memos](ArchiveAgent agent, int limit) {
        return agent == ArchiveAgent::Claude ? ClaudeCodeArchive::sessions(limit, files, memos.claudeRoot, memos.claude)
                                             : CodexArchive::sessions(limit, files, memos.codexRoot, memos.codex);
    };
}

void AgentTaskTracker::start() {
    if (m_started)
        return;
    m_started = true;
    if (m_deps.notifications)
        connect(m_deps.notifications, &SystemNotifications::activated, this, &AgentTaskTracker::activate);
    m_passes->start(passIntervalMs / 1000.0);
    if (!m_deps.notifications) {
        refresh();
        return;
    }
    // The first pass waits for the permission: a turn it records while the
    // permission is still unknown would never be announced.
    QPointer<AgentTaskTracker> tracker(this);
    m_deps.notifications->readPermission([tracker](bool allowed) {
        if (!tracker)
            return;
        tracker->setNotificationsAllowed(allowed);
        tracker->refresh();
    });
}

AgentTaskTracker::Fingerprints AgentTaskTracker::currentFingerprints() const {
    Fingerprints fingerprints;
    const std::optional<QVariantMap> stored = AccountScope::storedBindings(*m_deps.accountDefaults);
    if (!stored)
        return fingerprints;
    for (auto it = stored->cbegin(); it != stored->cend(); ++it)
        fingerprints.insert(it.key(), it.value().toString());
    return fingerprints;
}

std::optional<QString> AgentTaskTracker::currentFingerprint(ArchiveAgent agent) const {
    return lookup(currentFingerprints(), agent);
}

void AgentTaskTracker::refresh() {
    if (m_passRunning)
        return;
    m_passRunning = true;
    const Fingerprints scopes = currentFingerprints();
    const QHash<QString, QDateTime> checked = m_checked;
    const QDateTime now = m_deps.clock->now();
    const Lister lister = m_deps.lister;
    // The worker gets copies only, so the main thread may change m_checked meanwhile. The
    // fingerprints from the start of the pass go on to apply(), so an account switched to during
    // the reading does not claim sessions read before the switch.
    m_pool.run(
        this, [lister, checked, now] { return readPass(lister, checked, now); },
        [this, scopes](const QList<Result>& results) {
            m_passRunning = false;
            apply(results, scopes);
        });
}

QList<AgentTaskTracker::Result> AgentTaskTracker::readPass(const Lister& lister,
                                                           const QHash<QString, QDateTime>& checked,
                                                           const QDateTime& now) {
    QList<Result> results;
    for (const ArchiveAgent agent : allCases<ArchiveAgent>()) {
        for (const ArchiveSession& session : lister(agent, listLimit)) {
            const auto seen = checked.constFind(session.workspaceId());
            // An unchanged session still yields a result, without a task, so that apply() can mark
            // it as seen. Checked at 12:00, a file dated 12:00 is skipped and one dated 12:05 is
            // read.
            if (seen != checked.constEnd() && *seen >= session.updated)
                results.append({session, std::nullopt});
            else
                results.append({session, AgentTaskReader::task(session, now)});
        }
    }
    return results;
}

void AgentTaskTracker::apply(const QList<Result>& results, const Fingerprints& scopes) {
    TaskScopes scopeMap = TaskScopes::load(m_defaults);
    const TaskNotificationLedger ledger(m_defaults);
    for (const auto& [session, found] : results) {
        const QString key = session.workspaceId();
        scopeMap.touch(key);
        const std::optional<QString> current = lookup(scopes, session.agent);
        // The first pass of a first launch can run before the account check
        // has bound the agent's account: what it saw joins that account.
        if (current && *current != QLatin1String(AccountScope::unknownFingerprint) && scopeMap.adopt(key, *current)) {
            // publish() filters by the account in m_known, and an unchanged file brings no new
            // task to replace that entry, so the remembered task has to be corrected here too.
            const auto known = m_known.find(key);
            if (known != m_known.end())
                known->account = *current;
        }
        // A running turn can end without its file changing, just by going quiet, so it gets no
        // entry and is read again. A file last written at 12:00:00 reads as running at 12:01:20;
        // the pass at 12:01:40 must read it anew to find it completed.
        if (found && found->state == AgentTask::State::Running)
            m_checked.remove(key);
        else
            m_checked.insert(key, session.updated);
        if (!found)
            continue;
        AgentTask task = *found;
        // add() keeps an existing entry: a session first seen under account "A" stays with "A"
        // after a switch to "B", so the scope read back may differ from the current one.
        scopeMap.add(key, current.value_or(TaskScopes::noAccount));
        task.account = scopeMap.scope(key);
        m_known.insert(key, task);
        // shouldAnnounce() comes first because it also records the turn. One that belongs to
        // another account is thus remembered and not announced later, when that account is current
        // again.
        if (ledger.shouldAnnounce(task, m_firstLook) && belongs(task.account, current))
            announce(task);
    }
    m_firstLook = false;
    scopeMap.save(m_defaults);
    publish(scopes);
    noteCounts();
}

void AgentTaskTracker::publish(const Fingerprints& scopes) {
    const QDateTime cutoff = m_deps.clock->now().addSecs(-publishedSeconds);
    QList<AgentTask> tasks;
    for (const AgentTask& task : std::as_const(m_known)) {
        if (task.session.updated > cutoff && belongs(task.account, lookup(scopes, task.session.agent)))
            tasks.append(task);
    }
    // QHash has no fixed order. The id settles equal dates, so an unchanged set gives an equal
    // list and the comparison below does not signal a false change.
    std::stable_sort(tasks.begin(), tasks.end(), [](const AgentTask& a, const AgentTask& b) {
        if (a.session.updated != b.session.updated)
            return a.session.updated > b.session.updated;
        return a.id() < b.id();
    });
    if (tasks == m_tasks)
        return;
    m_tasks = tasks;
    Q_EMIT tasksChanged();
}

// "tasks: " and the count of each state among the published tasks, as
// "<raw state> <count>" sorted as text.
void AgentTaskTracker::noteCounts() {
    // Two completed tasks and one running give "tasks: completed 2, running 1"; states without a
    // task are left out.
    std::map<QString, int> counts;
    for (const AgentTask& task : std::as_const(m_tasks))
        ++counts[toRaw(task.state)];
    QStringList entries;
    for (const auto& [state, count] : counts)
        entries << state + u' ' + QString::number(count);
    entries.sort();
    m_deps.note(QStringLiteral("tasks: ") + entries.join(QStringLiteral(", ")));
}

bool AgentTaskTracker::notifies() const {
    return TaskSettings::notify.value(m_defaults).value_or(true);
}

bool AgentTaskTracker::belongs(const std::optional<QString>& account, const std::optional<QString>& current) {
    // A task under "?" stops belonging once "A" is current, which is why apply() first lets
    // adopt() move it to "A".
    if (!account || *account == TaskScopes::noAccount)
        return !current;
    return current && *current == *account;
}

void AgentTaskTracker::announce(const AgentTask& task) {
    // An unanswered permission blocks just as a refusal does, since an empty optional differs from
    // true. The ledger already holds the turn by now, so one suppressed here is not posted by a
    // later pass.
    if (!m_deps.notifications || !notifies() || m_notificationsAllowed != true)
        return;
    if (!AgentTask::isTerminal(task.state))
        return;
    SystemNotification notification;
    notification.identifier = task.ledgerKey();
    notification.title = notificationTitle(task);
    notification.subtitle = lastPathComponent(task.session.folder);
    notification.body = task.session.title;
    notification.sound = task.state == AgentTask::State::Completed;
    notification.thread = task.id();
    // activate() reads these two keys back, so both places must change together.
    notification.userInfo = {{QStringLiteral("agent"), toRaw(task.session.agent)},
                             {QStringLiteral("session"), task.session.id}};
    m_deps.notifications->post(notification);
}

void AgentTaskTracker::setNotificationsAllowed(std::optional<bool> allowed) {
    if (allowed == m_notificationsAllowed)
        return;
    m_notificationsAllowed = allowed;
    Q_EMIT notificationsAllowedChanged();
}

void AgentTaskTracker::refreshPermission() {
    if (!m_deps.notifications)
        return;
    // The answer may come after the tracker is gone; the QPointer is then null and the answer is
    // dropped.
    QPointer<AgentTaskTracker> tracker(this);
    m_deps.notifications->readPermission([tracker](bool allowed) {
        if (tracker)
            tracker->setNotificationsAllowed(allowed);
    });
}

void AgentTaskTracker::requestPermission() {
    if (!m_deps.notifications)
        return;
    QPointer<AgentTaskTracker> tracker(this);
    m_deps.notifications->requestPermission([tracker] {
        if (tracker)
            tracker->refreshPermission();
    });
}

void AgentTaskTracker::activate(const QHash<QString, QString>& userInfo) {
    const std::optional<ArchiveAgent> agent = fromRaw<ArchiveAgent>(userInfo.value(QStringLiteral("agent")));
    const auto session = userInfo.constFind(QStringLiteral("session"));
    if (!agent || session == userInfo.constEnd())
        return;
    open(*agent, *session);
}

void AgentTaskTracker::open(ArchiveAgent agent, const QString& sessionId) {
    const auto published = std::find_if(m_tasks.cbegin(), m_tasks.cend(), [&](const AgentTask& task) {
        return task.session.agent == agent && task.session.id == sessionId;
    });
    const std::optional<QString> current = currentFingerprint(agent);
    if (published != m_tasks.cend()) {
        show(published->session);
        return;
    }
    // Only the agent and id matter here: they form the workspaceId() under which TaskScopes keeps
    // the session. One with no entry passes only while the agent has no account.
    const ArchiveSession wanted{agent, sessionId, {}, {}, {}, {}, false};
    if (!belongs(TaskScopes::stored(m_defaults, wanted.workspaceId()), current))
        return;
    // Not published (too old, say): look for it among the agent's newest
    // sessions, off the main thread.
    const Lister lister = m_deps.lister;
    // Asks for up to 60 sessions where a pass asks for 20. A session older than those is not
    // found, and the click then shows nothing.
    m_pool.run(
        this,
        [lister, agent, sessionId]() -> std::optional<ArchiveSession> {
            for (const ArchiveSession& session : lister(agent, lookupLimit)) {
                if (session.id == sessionId)
                    return session;
            }
            return std::nullopt;
        },
        [this, agent, current](const std::optional<ArchiveSession>& found) {
            // The account that was current at the click must still be.
            if (found && currentFingerprint(agent) == current)
                show(*found);
        });
}

void AgentTaskTracker::show(const ArchiveSession& session) {
    if (m_presenter.chatPage() && m_deps.mirror) {
        m_deps.mirror->setAgent(session.agent);
        m_deps.mirror->setOpen(true);
        m_deps.mirror->show(session);
    }
    m_presenter.bringForward();
}

}  // namespace kelto
