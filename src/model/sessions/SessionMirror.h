#pragma once

#include "model/archives/ArchiveAgent.h"
#include "model/archives/ArchiveMessage.h"
#include "model/archives/ArchiveSession.h"
#include "model/providers/ProviderTools.h"
#include "model/sessions/ChatCardPresenter.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kelto {

class AgentAccounts;
struct ArchiveMemos;
class ChatProjectTurns;
class Clock;
class Defaults;
class SessionFileIndex;
class WorkPool;

// The session mirror of the chat card: the recent Claude Code and Codex
// sessions read from the agents' own session files, filtered by agent and
// project folder; the transcript of the one open session; the unsent reply
// drafts; and a reply written into the open session through the agent's own
// command-line tool.
//
// Sessions that the task tracker tied to another account than the agent's
// current one are hidden, a transcript read under another account is
// dropped, drafts are kept per account, and the account is checked again
// before every listing and every reply. A reply is refused while another
// program may be writing the session (its file changed less than 90 s ago,
// unless the change was the mirror's own reply), while another turn runs in
// the same project, and when the account changed meanwhile.
//
// All state lives on the main thread; the archives are read and the agents
// run on the pool.
class SessionMirror : public QObject {
    Q_OBJECT

public:
    // What one run of an agent gave: success with the id of the session in
    // which the conversation continues, or failure with a German message.
    struct Outcome {
        bool succeeded = false;
        QString text;

        static Outcome success(QString session) { return {true, std::move(session)}; }
        static Outcome failure(QString message) { return {false, std::move(message)}; }
        bool operator==(const Outcome&) const = default;
    };

    // Checks the agent's account again and answers whether it is signed in
    // and usable. Main thread; `done` may run before the call returns.
    using Verify = std::function<void(ArchiveAgent agent, std::function<void(bool usable)> done)>;
    // Sends one reply into a session. Blocking, called on the pool.
    using Send = std::function<Outcome(const ArchiveSession& session, const QString& text)>;
    // Whether the agent's command-line tool is installed. Main thread.
    using Available = std::function<bool(ArchiveAgent agent)>;
    // Reads the archives. Blocking, called on the pool.
    using Read = std::function<QList<ArchiveSession>()>;
    // The task tracker's map of qualified session id → the account under
    // which it saw the session. Main thread.
    using Scopes = std::function<QHash<QString, QString>()>;
    // Runs a command line in a folder: exit status (-1 not started, -2 timed
    // out) and standard output. Blocking.
    using Run = std::function<RunResult(const QStringList& commandLine, double timeoutSeconds, const QString& folder)>;

    // The ways the mirror reaches the agents; a missing one answers "no"
    // (not usable, not installed, nothing read, a failed send, no scopes).
    struct Functions {
        Verify verify;
        Send send;
        Available available;
        Read read;
        Scopes scopes;
    };

    static constexpr int listLimit = 60;  // per agent
    static constexpr int transcriptLimit = 160;
    static constexpr qint64 quietSeconds = 90;
    static constexpr double replyTimeoutSeconds = 900;

    // Fingerprints are read from `defaults`; the quiet time
    // is measured on `clock`; archives are read and agents run on `pool`; a
    // reply claims its project in `projectTurns`, shared with the chat.
    // `sessions` is listed (newest first) until the first reload.
    SessionMirror(Defaults& defaults, const Clock& clock, WorkPool& pool, ChatProjectTurns& projectTurns,
                  Functions functions, const QList<ArchiveSession>& sessions = {}, QObject* parent = nullptr);
    ~SessionMirror() override;

    // The program's own functions: the account check of `accounts`, the
    // agents' resumed turns through the command runner, the tool lookup,
    // both archives read through `files` and remembered in `memos`, and
    // `scopes`.
    static Functions standardFunctions(AgentAccounts& accounts, const SessionFileIndex& files, ArchiveMemos& memos,
                                       Scopes scopes);

    void setPresenter(ChatCardPresenter presenter) { m_presenter = std::move(presenter); }

    // --- The list ---

    // The chat card shows the mirror (list or transcript) instead of the
    // one-line chat. True at start.
    bool isOpen() const { return m_open; }
    void setOpen(bool open);

    ArchiveAgent agent() const { return m_agent; }
    // A new agent also becomes the agent filter.
    void setAgent(ArchiveAgent agent);
    // Only sessions of this agent are visible; none: both agents'.
    std::optional<ArchiveAgent> filterAgent() const { return m_filterAgent; }
    void setFilterAgent(std::optional<ArchiveAgent> agent);
    // Only sessions whose folder is exactly this text are visible.
    const std::optional<QString>& filterFolder() const { return m_filterFolder; }
    void setFilterFolder(const std::optional<QString>& folder);

    // The sessions of the current accounts, newest first.
    const QList<ArchiveSession>& sessions() const { return m_sessions; }
    // The sessions that pass both filters, in the order of sessions().
    QList<ArchiveSession> visible() const;
    // The distinct folders of sessions(), in the order of first appearance.
    QStringList projects() const;
    bool isLoading() const { return m_loading; }

    // Newest first by update date (equal dates: smaller qualified id first),
    // each session once (its first entry in that order).
    static QList<ArchiveSession> newest(QList<ArchiveSession> sessions);

    // Checks both agents' accounts and reads the archives again, unless a
    // reload is running (the request is dropped, not queued).
    void reload();
    // Opens one session's transcript.
    void show(const ArchiveSession& session);
    // Shows the list with these filters and reloads it.
    void browse(const std::optional<QString>& folder, std::optional<ArchiveAgent> agent);
    // browse(), then brings the chat card forward: the first page holding
    // the chat, or the settings' page arrangement when none does.
    void openProject(const QString& folder, ArchiveAgent agent);
    // The chat card goes away: without `remember` the next visit starts at
    // the list.
    void leave(bool remember);
    // From a transcript back to the list, with a reload.
    void back();

    // --- The open session ---

    const std::optional<ArchiveSession>& selected() const { return m_selected; }
    const QList<ArchiveMessage>& messages() const { return m_messages; }
    // A German message under the transcript; empty for none.
    const QString& problem() const { return m_problem; }

    // --- Drafts: in memory only, one per session and account ---

    // The session's qualified id, ":" and its agent's current account
    // fingerprint ("?" when none is stored).
    static QString draftKey(const ArchiveSession& session, const Defaults& defaults);
    QString draftKey(const ArchiveSession& session) const { return draftKey(session, m_defaults); }
    const QHash<QString, QString>& drafts() const { return m_drafts; }
    // The draft of the session under the current account.
    QString draft(const ArchiveSession& session) const { return m_drafts.value(draftKey(session)); }
    // An empty text removes the draft.
    void setDraft(const ArchiveSession& session, const QString& text);

    // --- Replies ---

    bool isSending() const { return m_sending; }
    // The qualified id of the session a reply is sent into; empty for none.
    const QString& sendingSession() const { return m_sendingSession; }

    // Whether a reply into the session may start now.
    bool canReply(const ArchiveSession& session) const;
    // Why not, in German, for when canReply() is false.
    QString unavailableReason(const ArchiveSession& session) const;
    // Sends a reply into the selected session; returns at once.
    void reply(const QString& text);

    // The file's modification date; none when it cannot be read.
    static std::optional<QDateTime> modificationDate(const QString& file);
    // Whether the text is a UUID in its 36-character form.
    static bool isSessionId(const QString& id);
    // Whether the folder is an absolute path of an existing folder.
    static bool isProjectFolder(const QString& folder);

    // One Claude Code turn resumed in the session's folder. Blocking.
    static Outcome resume(const ArchiveSession& session, const QString& text, const Run& run);
    // One Codex turn resumed in the session's folder. Blocking.
    static Outcome resumeCodex(const ArchiveSession& session, const QString& text, const Run& run);
    // The command runner of the program, for resume() and resumeCodex().
    static RunResult runTool(const QStringList& commandLine, double timeoutSeconds, const QString& folder);
    // The session's agent's resumed turn through the command runner.
    static Outcome resumeWithTool(const ArchiveSession& session, const QString& text);

Q_SIGNALS:
    void openChanged(bool open);
    void agentChanged();
    void filtersChanged();
    void sessionsChanged();
    void loadingChanged();
    void selectedChanged();
    void messagesChanged();
    void problemChanged();
    void draftsChanged();
    void sendingChanged();

private:
    struct Turn;
    struct Sent;

    void loadTranscript(const ArchiveSession& session, std::function<void()> done = {});
    void publishListing(const QList<ArchiveSession>& read);
    void clearSelection();
    void setSelected(const std::optional<ArchiveSession>& session);
    void setMessages(const QList<ArchiveMessage>& messages);
    void setProblem(const QString& problem);
    void setLoading(bool loading);
    void setSending(const QString& session);
    std::optional<QString> fingerprint(ArchiveAgent agent) const;
    bool isSelected(const ArchiveSession& session) const;
    bool projectBusy(const ArchiveSession& session) const;

    void verifyTurn(const Turn& turn);
    void sendTurn(const Turn& turn);
    void finishTurn(const Turn& turn, const Sent& sent);
    void refuseTurn(const Turn& turn, const QString& problem);
    void endTurn(const Turn& turn);

    Defaults& m_defaults;
    const Clock& m_clock;
    WorkPool& m_pool;
    ChatProjectTurns& m_projectTurns;
    Functions m_functions;
    ChatCardPresenter m_presenter;

    bool m_open = true;
    ArchiveAgent m_agent = ArchiveAgent::Claude;
    std::optional<ArchiveAgent> m_filterAgent;
    std::optional<QString> m_filterFolder;
    QList<ArchiveSession> m_sessions;
    bool m_loading = false;
    std::optional<ArchiveSession> m_selected;
    QList<ArchiveMessage> m_messages;
    QString m_problem;
    QHash<QString, QString> m_drafts;
    bool m_sending = false;
    QString m_sendingSession;
    // By qualified id: the file's date right after the mirror's own last
    // successful reply into the session.
    QHash<QString, QDateTime> m_completedRevisions;
};

}  // namespace kelto
