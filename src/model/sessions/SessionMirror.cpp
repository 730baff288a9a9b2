/*
 * Holds the listed archive sessions, the filters over them, the open session with its messages,
 * and unsent drafts. reload reads the archives on the pool while both agents' accounts are
 * checked, and publishListing runs once all three have reported. Opening a session loads its
 * transcript on the pool, and the result counts only if selection and account still match. The
 * setters return early on an equal value and store before they signal, so slots read the new
 * state.
 */
#include "model/sessions/SessionMirror.h"

#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "model/archives/CodexArchive.h"
#include "model/providers/AccountScope.h"

#include <QPointer>
#include <QSet>

#include <algorithm>
#include <memory>

namespace kelto {

namespace {

// The scope of a session the task tracker saw while its agent had no
// account.
const QString noAccount = QStringLiteral("?");

// What a reload waits for: the archives and both agents' account checks.
struct PendingListing {
    // One for the archive read and one for each of the two agents. It must equal the number of
    // arrived() calls in reload: too high and loading never ends, too low and the list is
    // published early.
    int waiting = 3;
    QList<ArchiveSession> read;
};

}  // namespace

// The starting list is sorted and freed of duplicates, but not matched against accounts;
// publishListing does that after a reload.
SessionMirror::SessionMirror(Defaults& defaults, const Clock& clock, WorkPool& pool, ChatProjectTurns& projectTurns,
                             Functions functions, const QList<ArchiveSession>& sessions, QObject* parent)
    : QObject(parent),
      m_defaults(defaults),
      m_clock(clock),
      m_pool(pool),
      m_projectTurns(projectTurns),
      m_functions(std::move(functions)),
      m_sessions(newest(sessions)) {}

SessionMirror::~SessionMirror() = default;

void SessionMirror::setOpen(bool open) {
    if (open == m_open)
        return;
    m_open = open;
    Q_EMIT openChanged(open);
}

// A new agent also becomes the filter. Setting the same agent again returns early and leaves a
// filter chosen since then alone.
void SessionMirror::setAgent(ArchiveAgent agent) {
    if (agent == m_agent)
        return;
    m_agent = agent;
    Q_EMIT agentChanged();
    setFilterAgent(agent);
}

void SessionMirror::setFilterAgent(std::optional<ArchiveAgent> agent) {
    if (agent == m_filterAgent)
        return;
    m_filterAgent = agent;
    Q_EMIT filtersChanged();
}

void SessionMirror::setFilterFolder(const std::optional<QString>& folder) {
    if (folder == m_filterFolder)
        return;
    m_filterFolder = folder;
    Q_EMIT filtersChanged();
}

QList<ArchiveSession> SessionMirror::visible() const {
    QList<ArchiveSession> result;
    for (const ArchiveSession& session : m_sessions) {
        // An unset filter lets everything pass; when both are set, both must match.
        if ((!m_filterAgent || *m_filterAgent == session.agent) &&
            (!m_filterFolder || *m_filterFolder == session.folder))
            result.append(session);
    }
    return result;
}

// Taken from the whole list, not the filtered one, so other folders can still be chosen. The list
// is newest first, so folders come in the order of their latest session.
QStringList SessionMirror::projects() const {
    QStringList folders;
    QSet<QString> seen;
    for (const ArchiveSession& session : m_sessions) {
        if (!seen.contains(session.folder)) {
            seen.insert(session.folder);
            folders.append(session.folder);
        }
    }
    return folders;
}

QList<ArchiveSession> SessionMirror::newest(QList<ArchiveSession> sessions) {
    std::stable_sort(sessions.begin(), sessions.end(), [](const ArchiveSession& a, const ArchiveSession& b) {
        // Equal times fall back to the id, which keeps the order the same from one reload to the
        // next.
        if (a.updated != b.updated)
            return a.updated > b.updated;
        return a.workspaceId() < b.workspaceId();
    });
    QList<ArchiveSession> result;
    QSet<QString> seen;
    // The newest copy of an id comes first and is the one kept. The id is taken before the session
    // is moved from.
    for (ArchiveSession& session : sessions) {
        const QString id = session.workspaceId();
        if (seen.contains(id))
            continue;
        seen.insert(id);
        result.append(std::move(session));
    }
    return result;
}

void SessionMirror::reload() {
    if (m_loading)
        return;
    // Set before any work starts, because without a verify function arrived() is called directly
    // from within this method.
    setLoading(true);
    auto pending = std::make_shared<PendingListing>();
    // An account check may answer after this object is gone; the QPointer is null by then and
    // nothing is published.
    const QPointer<SessionMirror> self(this);
    const auto arrived = [self, pending] {
        // The count is a plain int shared by all the callbacks, so they must arrive on one thread.
        if (--pending->waiting == 0 && self)
            self->publishListing(pending->read);
    };
    // The read function is copied into the task, so the pool's thread does not reach into
    // m_functions.
    m_pool.run(
        this,
        [read = m_functions.read] { return newest(read ? read() : QList<ArchiveSession>()); },
        [pending, arrived](const QList<ArchiveSession>& read) {
            pending->read = read;
            arrived();
        });
    // A changed account found by the check re-keys what the listing shows.
    for (const ArchiveAgent agent : {ArchiveAgent::Claude, ArchiveAgent::Codex}) {
        // The outcome of the check is ignored: a failed one counts as arrived too, so it cannot
        // hold back the listing. Without a function the count must still go down.
        if (m_functions.verify)
            m_functions.verify(agent, [arrived](bool) { arrived(); });
        else
            arrived();
    }
}

// A session the task tracker tied to an account is listed only while that
// account is its agent's current one; sessions never tied are always listed.
// A session the tracker saw before any account was known ("?") joins the
// account the check has just bound, as the tracker's next pass adopts it:
// on a first launch that is the newest session, and the listing that the
// check precedes must not leave it out.
void SessionMirror::publishListing(const QList<ArchiveSession>& read) {
    // Fetched only now, after both checks, so scopes and accounts are compared as the checks left
    // them.
    const QHash<QString, QString> scopes = m_functions.scopes ? m_functions.scopes() : QHash<QString, QString>();
    QList<ArchiveSession> kept;
    for (const ArchiveSession& session : read) {
        const auto scope = scopes.constFind(session.workspaceId());
        const std::optional<QString> current = fingerprint(session.agent);
        // An account stored with the unknown fingerprint does not adopt sessions marked "?".
        const bool adoptable = current && *current != QLatin1String(AccountScope::unknownFingerprint);
        // With current account "B", a session tied to "B" or to none is kept and one tied to "A"
        // is dropped. With no account stored, "?" stands in for it, so sessions marked "?" stay.
        if (scope == scopes.cend() || *scope == current.value_or(noAccount) || (*scope == noAccount && adoptable))
            kept.append(session);
    }
    if (kept != m_sessions) {
        m_sessions = kept;
        Q_EMIT sessionsChanged();
    }
    // Loading ends even when the list is unchanged, and after sessionsChanged, so a slot calling
    // reload from that signal is ignored.
    setLoading(false);
}

// The old messages and problem are cleared first, so they do not stand under the new session while
// it loads. The selection must be set before the load, whose result is checked against it.
void SessionMirror::show(const ArchiveSession& session) {
    setOpen(true);
    setSelected(session);
    setMessages({});
    setProblem({});
    loadTranscript(session);
}

// The result is published only while the session is still the open one and
// its agent's account is still the one it was read under.
void SessionMirror::loadTranscript(const ArchiveSession& session, std::function<void()> done) {
    // Noted before the read and compared afterwards. Two missing accounts compare equal, so a
    // transcript read without an account is shown as long as there still is none.
    const std::optional<QString> account = fingerprint(session.agent);
    m_pool.run(
        this,
        [session] {
            return session.agent == ArchiveAgent::Codex ? CodexArchive::transcript(session, transcriptLimit)
                                                        : ClaudeCodeArchive::transcript(session, transcriptLimit);
        },
        [this, session, account, done = std::move(done)](const QList<ArchiveMessage>& messages) {
            if (isSelected(session) && fingerprint(session.agent) == account)
                setMessages(messages);
            // Called even when the messages were discarded, so a caller waiting for the end of the
            // load is not left hanging.
            if (done)
                done();
        });
}

// Sets the filters directly and leaves m_agent as it is. If a listing is already running, reload
// does nothing, yet the filters still apply, because visible() works on the stored list.
void SessionMirror::browse(const std::optional<QString>& folder, std::optional<ArchiveAgent> agent) {
    clearSelection();
    setFilterFolder(folder);
    setFilterAgent(agent);
    setOpen(true);
    reload();
}

// The state is set up before the card comes forward, so it appears already showing the project.
void SessionMirror::openProject(const QString& folder, ArchiveAgent agent) {
    browse(folder, agent);
    m_presenter.bringForward();
}

// With `remember` the state stays untouched. Otherwise the next visit starts at the list: the
// selection goes, the filters stay, and m_open becomes true even if it was false.
void SessionMirror::leave(bool remember) {
    if (remember)
        return;
    clearSelection();
    setOpen(true);
}

// Returns to the list with filters and open state kept, and refreshes it.
void SessionMirror::back() {
    clearSelection();
    reload();
}

// The account is part of the key, so a draft written under one account does not appear under
// another: id "w" gives "w:a" for account "a" and "w:?" for none.
QString SessionMirror::draftKey(const ArchiveSession& session, const Defaults& defaults) {
    return session.workspaceId() + u':' +
           AccountScope::stored(toRaw(session.agent), defaults).value_or(QStringLiteral("?"));
}

// Empty text deletes the draft instead of storing it. Deleting a missing draft or storing an equal
// one sends no signal.
void SessionMirror::setDraft(const ArchiveSession& session, const QString& text) {
    const QString key = draftKey(session);
    if (text.isEmpty()) {
        if (!m_drafts.remove(key))
            return;
    } else {
        const auto found = m_drafts.constFind(key);
        if (found != m_drafts.cend() && *found == text)
            return;
        m_drafts.insert(key, text);
    }
    Q_EMIT draftsChanged();
}

void SessionMirror::clearSelection() {
    setSelected(std::nullopt);
    setMessages({});
    setProblem({});
}

void SessionMirror::setSelected(const std::optional<ArchiveSession>& session) {
    if (session == m_selected)
        return;
    m_selected = session;
    Q_EMIT selectedChanged();
}

void SessionMirror::setMessages(const QList<ArchiveMessage>& messages) {
    if (messages == m_messages)
        return;
    m_messages = messages;
    Q_EMIT messagesChanged();
}

void SessionMirror::setProblem(const QString& problem) {
    if (problem == m_problem)
        return;
    m_problem = problem;
    Q_EMIT problemChanged();
}

void SessionMirror::setLoading(bool loading) {
    if (loading == m_loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

// Read from the defaults on each call, not cached, which is how loadTranscript notices an account
// that changed while it was reading.
std::optional<QString> SessionMirror::fingerprint(ArchiveAgent agent) const {
    return AccountScope::stored(toRaw(agent), m_defaults);
}

// Compares ids alone, so a transcript still counts when other fields of the selected session have
// changed meanwhile.
bool SessionMirror::isSelected(const ArchiveSession& session) const {
    return m_selected && m_selected->workspaceId() == session.workspaceId();
}

}  // namespace kelto
